#include "u_xmlfile.h"

#include "u_codec.h"
#include "u_czb.h"
#include "u_errors.h"
#include "u_files.h"
#include "u_savefault.h"
#include "u_text.h"

#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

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

namespace {

// The file's bytes when it is a regular file within maxbytes; else the reason.
std::optional<std::string> readcapped(const std::string& path, std::size_t maxbytes, std::string& error)
{
    std::error_code ec;
    const fs::path file(path);
    if (const fs::file_status st = fs::status(file, ec); !fs::is_regular_file(st)) {
        // Nothing there, or a folder on the way that may not be searched: readfaultwhy tells which.
        error = fs::exists(st) ? "不是普通文件" : readfaultwhy(path, maxbytes);
        if (!filemissing(path)) // refused as readfilecapped refuses: never written over until read
            addrefusedfile(path, fs::exists(st) ? treadfault::notregular : treadfault::unreadable, error, maxbytes);
        return std::nullopt;
    }
    if (const std::uintmax_t size = fs::file_size(file, ec); ec || size > maxbytes) {
        error = ec ? readfaultwhy(path, treadfault::unreadable) : "文件大于" + std::to_string(maxbytes >> 20) + "MB";
        addrefusedfile(path, ec ? treadfault::unreadable : treadfault::toolarge, error, maxbytes);
        return std::nullopt;
    }
    std::optional<std::string> bytes = readfilebytes(path);
    if (!bytes)
        error = readfaultwhy(path, maxbytes);
    else if (bytes->size() > maxbytes) // grew while being read
        error = "文件大于" + std::to_string(maxbytes >> 20) + "MB";
    return bytes && bytes->size() <= maxbytes ? bytes : std::nullopt;
}

std::string atline(const QXmlStreamReader& r)
{
    return "（第" + std::to_string(r.lineNumber()) + "行）";
}

std::size_t skippast(std::string_view text, std::size_t from, std::string_view end)
{
    const std::size_t at = text.find(end, from);
    return at == std::string_view::npos ? text.size() : at + end.size();
}

// The XML reader compares each attribute of an element with every one before it, so that a
// tag of a hundred thousand attributes takes minutes: they are counted first, as the '='
// outside quotes of each start tag. A value longer than the file's kind ever holds is
// refused here too, before the document copies it.
std::string checkattributes(std::string_view text, int32_t maxattributes, std::size_t maxvaluebytes)
{
    const auto lineof = [text](std::size_t at) {
        return "（第" +
               std::to_string(1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n')) +
               "行）";
    };
    for (std::size_t i = text.find('<'); i < text.size(); i = text.find('<', i)) {
        const std::string_view rest = text.substr(i);
        if (rest.starts_with("<!--")) {
            i = skippast(text, i + 4, "-->");
            continue;
        }
        if (rest.starts_with("<![CDATA[")) {
            i = skippast(text, i + 9, "]]>");
            continue;
        }
        const std::size_t tag = i;
        int32_t count = 0;
        char quote = 0;
        std::size_t opened = 0;
        for (++i; i < text.size() && (quote || (text[i] != '>' && text[i] != '<')); ++i) {
            const char c = text[i];
            if (quote && c == quote) {
                quote = 0;
                if (i - opened - 1 > maxvaluebytes)
                    return "一个属性值长于" + std::to_string(maxvaluebytes >> 20) + "MB" + lineof(opened);
            } else if (!quote && (c == '"' || c == '\'')) {
                quote = c;
                opened = i;
            } else if (!quote && c == '=') {
                ++count;
            }
        }
        if (quote && i - opened - 1 > maxvaluebytes)
            return "一个属性值长于" + std::to_string(maxvaluebytes >> 20) + "MB" + lineof(opened);
        if (count > maxattributes)
            return "一个元素的属性多于" + std::to_string(maxattributes) + "个" + lineof(tag);
    }
    return {};
}

// One pass over the text: empty when it keeps within limits; a text that is no XML is left
// for the document's parser to describe.
std::string checklimits(const QString& text, const txmllimits& limits)
{
    QXmlStreamReader r(text);
    std::vector<int32_t> children; // per open element
    int32_t elements = 0;
    while (!r.atEnd() && !r.hasError()) {
        const QXmlStreamReader::TokenType t = r.readNext();
        if (t == QXmlStreamReader::EndElement) {
            children.pop_back();
            continue;
        }
        if (t != QXmlStreamReader::StartElement)
            continue;
        if (++elements > limits.maxelements)
            return "元素多于" + std::to_string(limits.maxelements) + "个" + atline(r);
        if (!children.empty() && ++children.back() > limits.maxchildren)
            return "一个元素的子元素多于" + std::to_string(limits.maxchildren) + "个" + atline(r);
        if (static_cast<int32_t>(children.size()) >= limits.maxdepth)
            return "元素嵌套多于" + std::to_string(limits.maxdepth) + "层" + atline(r);
        children.push_back(0);
    }
    return {};
}

// Writes a node and what it holds; attributes sorted by name, since the document keeps
// them in no order and an unchanged file must come out the same.
void writenode(QXmlStreamWriter& w, const QDomNode& n)
{
    switch (n.nodeType()) {
    case QDomNode::ElementNode: {
        const QDomElement e = n.toElement();
        w.writeStartElement(e.tagName());
        const QDomNamedNodeMap map = e.attributes();
        std::vector<std::pair<QString, QString>> attrs;
        for (int i = 0; i < map.count(); ++i) {
            const QDomAttr a = map.item(i).toAttr();
            attrs.emplace_back(a.name(), a.value());
        }
        // An element made in a namespace declares it, as the document's own writer does.
        if (!e.namespaceURI().isEmpty() && !e.hasAttribute("xmlns"))
            attrs.emplace_back("xmlns", e.namespaceURI());
        std::sort(attrs.begin(), attrs.end());
        for (const auto& [name, value] : attrs)
            w.writeAttribute(name, value);
        for (QDomNode c = n.firstChild(); !c.isNull(); c = c.nextSibling())
            writenode(w, c);
        w.writeEndElement();
        break;
    }
    case QDomNode::TextNode:
        w.writeCharacters(n.nodeValue());
        break;
    case QDomNode::CDATASectionNode:
        w.writeCDATA(n.nodeValue());
        break;
    case QDomNode::CommentNode:
        w.writeComment(n.nodeValue());
        break;
    case QDomNode::ProcessingInstructionNode:
        w.writeProcessingInstruction(n.toProcessingInstruction().target(), n.toProcessingInstruction().data());
        break;
    default:
        break; // the state files hold no document types or entities
    }
}

} // namespace

bool readxmlfile(const std::string& path, QDomDocument& doc, std::string& error, const txmllimits& limits)
{
    const std::optional<std::string> bytes = readcapped(path, limits.maxbytes, error);
    if (!bytes)
        return false;
    // The declaration names GB2312, which lacks characters GBK files hold: decode first.
    const std::string utf8 = gbktoutf8(*bytes);
    if (error = checkattributes(utf8, limits.maxattributes, limits.maxvaluebytes); !error.empty())
        return false;
    const QString text = qs(utf8);
    if (error = checklimits(text, limits); !error.empty())
        return false;
    int line = 0, column = 0;
    QDomDocument parsed;
    // The parser's own words are English whatever the user's language; where it stopped is
    // what helps.
    if (!parsed.setContent(text, nullptr, &line, &column)) {
        error = "XML格式不正确（第" + std::to_string(line) + "行第" + std::to_string(column) + "列）";
        return false;
    }
    if (parsed.documentElement().isNull()) {
        error = "没有根元素";
        return false;
    }
    doc = parsed;
    return true;
}

std::string xmlbytes(const QDomDocument& doc)
{
    // Everything but a declaration the document may carry: ours goes first.
    QString body;
    QXmlStreamWriter writer(&body);
    for (QDomNode n = doc.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isProcessingInstruction() && n.toProcessingInstruction().target() == "xml")
            continue;
        writenode(writer, n);
    }
    return utf8togbk(xmldeclaration + body.toStdString());
}

bool savexmlfile(const std::string& path, const QDomDocument& doc)
{
    return savefileatomic(path, xmlbytes(doc), tsavewhen::changed);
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
        throw econverterror(attrplace(e, name) + notintmsg(text));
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

void takexmlattr(const QDomElement& e, const char* name, const std::function<void(const std::string&)>& take)
{
    try {
        take(readxmlattr(e, name));
    } catch (const econverterror& x) {
        throw econverterror(attrplace(e, name) + x.what());
    } catch (const erangeerror& x) {
        throw erangeerror(attrplace(e, name) + x.what());
    }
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
