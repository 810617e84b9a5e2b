#include "f_updatefile.h"

#include "u_files.h"
#include "u_netinfo.h"
#include "u_public.h"
#include "u_savefault.h"
#include "u_updatedownload.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {
const QString caption_start = "开始下载";
const QString caption_downloading = "正下载文件..";
const QString caption_install = "打开文件";
const QString caption_installing = "复制新文件..";
constexpr char msg_network[] = "网络出错!";
constexpr char msg_leaving[] = "即将退出软件。待退出软件后，用户可使用新下载的文件进行安装。";
constexpr char msg_unverified[] =
    "新文件已下载到updt文件夹，请核对后自行安装；此后可删除该文件夹，下次启动提示更新时点“暂不下载”也会删除它。";
} // namespace

Tf_updatefile::Tf_updatefile(tpublic& pub, QWidget* parent)
    : QDialog(parent), pub_(pub), IdHTTP1(new tupdatedownload(this))
{
    setObjectName("f_updatefile");
    setWindowTitle("最新软件下载");
    l_all = new QLabel("下载总进度：", this);
    l_download = new QLabel("下载子进度：", this);
    pb_all = new QProgressBar(this);
    pb_download = new QProgressBar(this);
    for (QProgressBar* bar : {pb_all, pb_download}) {
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setMinimumWidth(320);
    }
    btn_next = new QPushButton(caption_start, this);
    btn_cancel = new QPushButton("暂不下载", this);
    btn_next->setAutoDefault(false);
    btn_cancel->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(l_all, 0, 0);
    grid->addWidget(pb_all, 0, 1);
    grid->addWidget(l_download, 1, 0);
    grid->addWidget(pb_download, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btn_next);
    buttons->addWidget(btn_cancel);
    grid->addLayout(buttons, 2, 0, 1, 2);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(btn_next, &QPushButton::clicked, this, &Tf_updatefile::btn_nextClick);
    connect(btn_cancel, &QPushButton::clicked, this, &Tf_updatefile::btn_cancelClick);
    connect(IdHTTP1, &tupdatedownload::workbegin, this, &Tf_updatefile::IdHTTP1WorkBegin);
    connect(IdHTTP1, &tupdatedownload::work, this, &Tf_updatefile::IdHTTP1Work);
    connect(IdHTTP1, &tupdatedownload::workend, this, &Tf_updatefile::IdHTTP1WorkEnd);
    connect(IdHTTP1, &tupdatedownload::received, this, &Tf_updatefile::onreceived);
    connect(IdHTTP1, &tupdatedownload::failed, this, [this](const QString& reason) {
        onfailed(std::string(msg_network) + "\n" + plan_.files[next_].remote + "：" + reason.toStdString());
    });

    // The event loop ends once the first showing returned to it.
    endprogram = [] { QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); }); };
}

bool Tf_updatefile::hasnewer() const
{
    return ::hasnewer(pub_.netinfo_download, pub_.proc_bbh);
}

void Tf_updatefile::btn_nextClick()
{
    if (btn_next->text() == caption_start)
        download();
    else if (btn_next->text() == caption_install)
        install();
}

void Tf_updatefile::btn_cancelClick()
{
    IdHTTP1->abort();
    removeupdatefolder(pub_.exepath);
    QDialog::reject();
}

void Tf_updatefile::reject()
{
    IdHTTP1->abort();
    QDialog::reject();
}

void Tf_updatefile::IdHTTP1WorkBegin(qint64 expected)
{
    pb_download->setRange(0, static_cast<int>(expected));
    pb_download->setValue(0);
}

void Tf_updatefile::IdHTTP1Work(qint64 received)
{
    pb_download->setValue(static_cast<int>(std::min<qint64>(received, pb_download->maximum())));
}

void Tf_updatefile::IdHTTP1WorkEnd()
{
    pb_download->setValue(0);
}

void Tf_updatefile::download()
{
    btn_next->setEnabled(false);
    btn_cancel->setEnabled(false);
    btn_next->setText(caption_downloading);
    plan_ = planupdate(pub_.netinfo_download, pub_.netinfo_dlfrom, pub_.proc_bbh);
    if (!plan_.error.empty()) {
        onfailed(plan_.error);
        return;
    }
    pb_all->setRange(0, static_cast<int>(plan_.files.size()));
    pb_all->setValue(0);
    next_ = 0;
    fetchnext();
}

void Tf_updatefile::fetchnext()
{
    if (next_ < plan_.files.size()) {
        IdHTTP1->fetch(QString::fromStdString(updateaddress(pub_.netinfo_dlfrom, plan_.files[next_])),
                       QString::fromStdString(netinfourl(pub_)));
        return;
    }
    btn_next->setText(caption_install);
    btn_next->setEnabled(true);
}

void Tf_updatefile::onreceived(const QByteArray& data)
{
    tupdate_rec& file = plan_.files[next_];
    file.fromserver = IdHTTP1->fromserver();
    if (!saveupdatefile(pub_.exepath, file, std::string_view(data.constData(), static_cast<std::size_t>(data.size())))) {
        onfailed(withsavefaultcause("无法保存下载的文件：updt/" + file.remote, downloadpath(pub_.exepath, file)));
        return;
    }
    pb_all->setValue(pb_all->value() + 1);
    ++next_;
    fetchnext();
}

void Tf_updatefile::onfailed(const std::string& message)
{
    pub_.notifier->showmessage(message);
    setfailed();
}

void Tf_updatefile::setfailed()
{
    btn_next->setEnabled(false);
    btn_cancel->setEnabled(true);
}

void Tf_updatefile::install()
{
    btn_next->setEnabled(false);
    btn_cancel->setEnabled(false);
    btn_next->setText(caption_installing);
    if (!canverify(plan_, pub_.netinfo_trusted, pub_.netinfo_fromserver)) {
        // Nothing vouches for these files: the user looks at them before installing.
        pub_.notifier->opentext(pub_.exepath + updatefile_folder);
        pub_.notifier->showmessage(msg_unverified);
        accept();
        return;
    }
    if (const std::string error = installupdate(pub_, plan_); !error.empty()) {
        onfailed(error);
        return;
    }
    pub_.notifier->showmessage(msg_leaving);
    for (const tupdate_rec& file : plan_.files)
        if (file.run)
            pub_.notifier->opentext(resolvepath(pub_.exepath, file.local));
    removeupdatefolder(pub_.exepath);
    installed_ = true;
    accept();
    endprogram();
}
