#include "u_xdochat.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

namespace {

constexpr int timeout_ms = 5000;

QString xdotool()
{
    return QStandardPaths::findExecutable("xdotool");
}

// Runs xdotool with args; false when it fails. out gets its standard output.
bool run(const QStringList& args, QString* out = nullptr)
{
    QProcess p;
    p.start(xdotool(), args);
    if (!p.waitForFinished(timeout_ms) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return false;
    if (out)
        *out = QString::fromLocal8Bit(p.readAllStandardOutput());
    return true;
}

QString keyname(const std::string& key)
{
    if (key == "Ctrl")
        return "ctrl";
    if (key == "Alt")
        return "alt";
    if (key == "Enter")
        return "Return";
    return QString::fromStdString(key).toLower();
}

} // namespace

bool txdochat::available()
{
    return QGuiApplication::platformName() == "xcb" && !xdotool().isEmpty();
}

void txdochat::setclipboard(const std::string& text)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

std::string txdochat::find(const std::string& title)
{
    QString ids;
    // Every named window, then the exact title: xdotool's own match is a pattern.
    if (!run({"search", "--name", "."}, &ids))
        return {};
    const QString want = QString::fromStdString(title);
    for (const QString& id : ids.split('\n', Qt::SkipEmptyParts)) {
        QString name;
        if (run({"getwindowname", id.trimmed()}, &name) && name.chopped(name.endsWith('\n') ? 1 : 0) == want)
            return id.trimmed().toStdString();
    }
    return {};
}

bool txdochat::activate(const std::string& window)
{
    const QString id = QString::fromStdString(window);
    return run({"windowmap", id}) && run({"windowactivate", "--sync", id});
}

bool txdochat::paste(const std::string& window)
{
    return run({"key", "--window", QString::fromStdString(window), "--clearmodifiers", "ctrl+v"});
}

bool txdochat::key(const std::string& window, const std::string& key, bool down)
{
    return run({down ? "keydown" : "keyup", "--window", QString::fromStdString(window), keyname(key)});
}

void txdochat::wait(int32_t ms)
{
    QThread::msleep(static_cast<unsigned long>(ms));
}

void txdochat::warn(const std::string& text, const std::string& caption)
{
    QMessageBox::warning(owner_, QString::fromStdString(caption), QString::fromStdString(text));
}
