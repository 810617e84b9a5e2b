#pragma once
// The notifier of the running program: real message boxes, file dialogs and sounds.
#include "u_notifier.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

class QSoundEffect;
class QString;
class QWidget;

// A file-dialog filter as the program writes it, pairs of a description and its masks
// ("公式集文件(*.txt)|*.txt", masks joined by ";"), as Qt reads it ("公式集文件(*.txt)", pairs
// joined by ";;", masks by blanks in the parentheses that end each one). Qt takes a filter
// that does not end in such parentheses for one mask, which matches no file. A filter
// without "|" is Qt's already.
QString dialogfilter(const std::string& filter);
// The pair of filter (the program's form) that chosen (Qt's form, as a dialog reports it)
// stands for, from 0; 0 when it is none of them.
int32_t dialogfilterindex(const std::string& filter, const QString& chosen);

class tguinotifier final : public tnotifier {
public:
    explicit tguinotifier(QWidget* parent = nullptr);
    ~tguinotifier() override;
    void setparent(QWidget* parent) { parent_ = parent; }

    void showmessage(const std::string& text) override;
    tanswer ask(const std::string& text, const std::string& caption, taskbuttons buttons) override;
    std::string pickfile(const std::string& caption, const std::string& filter, bool forsave) override;
    void opentext(const std::string& path) override;
    void playsound(const std::string& path) override;
    void showwait(const std::string& text) override;
    std::string pickfilein(const std::string& caption, const std::string& filter, const std::string& folder,
                           bool forsave) override;
    tfilechoice choosefile(const tfilerequest& r) override;

    // The wait notice lives in a higher layer; the program entry hands it over here.
    void setwaithandler(std::function<void(const std::string&)> handler) { wait_ = std::move(handler); }

private:
    QWidget* parent_;
    std::function<void(const std::string&)> wait_;
    std::map<std::string, std::unique_ptr<QSoundEffect>> sounds_; // by file, loaded once
};
