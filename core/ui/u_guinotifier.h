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

// A file filter as the program writes it, "说明(*.txt)|*.txt" pairs joined by "|", in the
// form of the file dialogs, "说明(*.txt)" entries joined by ";;". A filter without "|" is
// already in that form.
QString dialogfilter(const std::string& filter);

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

    // The wait notice lives in a higher layer; the program entry hands it over here.
    void setwaithandler(std::function<void(const std::string&)> handler) { wait_ = std::move(handler); }

private:
    QWidget* parent_;
    std::function<void(const std::string&)> wait_;
    std::map<std::string, std::unique_ptr<QSoundEffect>> sounds_; // by file, loaded once
};
