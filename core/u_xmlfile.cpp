#include "u_xmlfile.h"

#include "u_codec.h"
#include "u_czb.h"
#include "u_errors.h"
#include "u_files.h"
#include "u_text.h"

#include <QString>
#include <QTextStream>

namespace {

constexpr char xmldeclaration[] = "<?xml version=\"1.0\" encoding=\"GB2312\"?>";

QString qs(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

QDomDocument newxmldocument(const std::string& rootname)
{
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction("xml", "version=\"1.0\" encoding=\"GB2312\""));
    doc.appendChild(doc.createElement(qs(rootname)));
    return doc;
}

bool readxmlfile(const std::string& path, QDomDocument& doc, std::string& error)
{
    const std::optional<std::string> bytes = readfilebytes(path);
    if (!bytes) {
        error = "无法读取文件";
        return false;
    }
    // The declaration names GB2312, which lacks characters GBK files hold: decode first.
    QString message;
    int line = 0, column = 0;
    QDomDocument parsed;
    if (!parsed.setContent(qs(gbktoutf8(*bytes)), &message, &line, &column)) {
        error = message.toStdString() + "（第" + std::to_string(line) + "行第" + std::to_string(column) + "列）";
        return false;
    }
    if (parsed.documentElement().isNull()) {
        error = "没有根元素";
        return false;
    }
    doc = parsed;
    return true;
}

bool savexmlfile(const std::string& path, const QDomDocument& doc)
{
    // Serialise everything but a declaration the document may carry: ours goes first.
    std::string text = xmldeclaration;
    for (QDomNode n = doc.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isProcessingInstruction() && n.toProcessingInstruction().target() == "xml")
            continue;
        QString part;
        QTextStream stream(&part);
        n.save(stream, -1);
        text += part.toStdString();
    }
    return savefileatomic(path, utf8togbk(text));
}

std::vector<QDomElement> xmlchildren(const QDomNode& node)
{
    std::vector<QDomElement> children;
    for (QDomElement e = node.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        children.push_back(e);
    return children;
}

QDomElement xmlnode(QDomElement parent, const QString& name)
{
    QDomElement child = parent.firstChildElement(name);
    if (child.isNull())
        child = parent.appendChild(parent.ownerDocument().createElement(name)).toElement();
    return child;
}

std::string xmlelementpath(const QDomElement& e)
{
    std::string path;
    for (QDomNode n = e; n.isElement(); n = n.parentNode())
        path = n.nodeName().toStdString() + (path.empty() ? "" : "/") + path;
    return path;
}

std::string readxmlattr(const QDomElement& e, const char* name, const std::string& def)
{
    return e.hasAttribute(name) ? e.attribute(name).toStdString() : def;
}

namespace {

std::string attrplace(const QDomElement& e, const char* name)
{
    return "元素“" + xmlelementpath(e) + "”的属性" + name + "：";
}

} // namespace

int32_t readxmlint(const QDomElement& e, const char* name, int32_t def)
{
    if (!e.hasAttribute(name))
        return def;
    const std::string text = e.attribute(name).trimmed().toStdString();
    try {
        return czbparam(text);
    } catch (const econverterror&) {
        throw econverterror(attrplace(e, name) + "“" + text + "”不是有效的整数值");
    }
}

uint8_t readxmlbyte(const QDomElement& e, const char* name, uint8_t def)
{
    const int32_t n = readxmlint(e, name, def);
    if (n < 0 || n > 255)
        throw erangeerror(attrplace(e, name) + std::to_string(n) + "超出0..255");
    return static_cast<uint8_t>(n);
}

bool readxmlbool(const QDomElement& e, const char* name, bool def)
{
    if (!e.hasAttribute(name))
        return def;
    const QString text = e.attribute(name).trimmed();
    if (text.compare("true", Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare("false", Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const qlonglong n = text.toLongLong(&ok);
    if (!ok)
        throw econverterror(attrplace(e, name) + "“" + text.toStdString() + "”不是有效的逻辑值");
    return n != 0;
}

void writexmlattr(QDomElement& e, const char* name, const std::string& value)
{
    e.setAttribute(name, qs(value));
}

void writexmlattr(QDomElement& e, const char* name, int32_t value)
{
    e.setAttribute(name, QString::number(value));
}

void writexmlbool(QDomElement& e, const char* name, bool value)
{
    e.setAttribute(name, value ? "True" : "False");
}

tnumparam readnumparam(const std::string& text)
{
    constexpr std::size_t maxparts = 51;
    const std::vector<std::string> fields = splitlist(text, '\\');
    if (fields.size() > maxparts)
        throw erangeerror("参数多于" + std::to_string(maxparts) + "个");
    tnumparam p{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const int32_t v = czbparam(fields[i]); // every part must be a number
        if (i < p.size())
            p[i] = v;
    }
    return p;
}

std::string writenumparam(const tnumparam& parts)
{
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i ? "\\" : "") + std::to_string(parts[i]);
    return text;
}
