#pragma once
// 最新软件下载: offers the program files the update-info text lists as newer, fetches them
// into updt with a bar for the files and one for the bytes of the current file, and on a
// second click installs them and ends the program.
#include "u_updatefile.h"

#include <QDialog>

#include <functional>

struct tpublic;
class QLabel;
class QProgressBar;
class QPushButton;
class tupdatedownload;

class Tf_updatefile : public QDialog {
    Q_OBJECT
public:
    explicit Tf_updatefile(tpublic& pub, QWidget* parent = nullptr);

    // The update-info text lists a file newer than the program.
    bool hasnewer() const;
    // The files were installed: the program is ending.
    bool installed() const { return installed_; }
    // Ends the program after an install, without the closing question or the saves; the
    // program's own queues the end of its event loop. Tests record it instead.
    std::function<void()> endprogram;

    QLabel* l_all;      // 下载总进度：
    QLabel* l_download; // 下载子进度：
    QProgressBar* pb_all;
    QProgressBar* pb_download;
    QPushButton* btn_next;
    QPushButton* btn_cancel;

    void btn_nextClick();
    void btn_cancelClick();
    void IdHTTP1WorkBegin(qint64 expected);
    void IdHTTP1Work(qint64 received);
    void IdHTTP1WorkEnd();

public slots:
    // The close box: the transfer stops, the downloads stay until the next 暂不下载.
    void reject() override;

private:
    void download();
    void install();
    void fetchnext();
    void onreceived(const QByteArray& data);
    void onfailed(const std::string& message);
    // Only 暂不下载 is left to the user.
    void setfailed();

    tpublic& pub_;
    tupdatedownload* IdHTTP1;
    tupdateplan plan_;
    std::size_t next_ = 0; // the table entry being fetched
    bool installed_ = false;
};
