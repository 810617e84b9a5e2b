// The main window's skins and tray icon.
#include "f_main.h"

#include "u_formparts.h"
#include "u_skin.h"

#include <QApplication>
#include <QEvent>
#include <QStyle>
#include <QSystemTrayIcon>

void Tf_main::applyskin()
{
    // A style sheet reaches every child, docked pages included; setting the same one again
    // would only re-polish them all.
    std::string error;
    const QString sheet = q(skinsheet(skins_, pub_.cpdatainfo.i_skin_index, &error));
    if (!error.empty()) {
        // The default look from now on: the next start does not try the skin again.
        pub_.cpdatainfo.i_skin_index = skin_off;
        pub_.notifier->showmessage(error);
    }
    if (styleSheet() != sheet)
        setStyleSheet(sheet);
}

void Tf_main::n_changeskinClick()
{
    pub_.cpdatainfo.i_skin_index = nextskinindex(pub_.cpdatainfo.i_skin_index, skins_.size());
    applyskin();
}

void Tf_main::n_forbiddenskinClick()
{
    pub_.cpdatainfo.i_skin_index = skin_off;
    applyskin();
}

void Tf_main::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized) &&
        pub_.cpdatainfo.b_min_tray != 0 && hastray)
        minimizetotray();
}

void Tf_main::minimizetotray()
{
    if (!trayicon) {
        QIcon icon = QApplication::windowIcon();
        if (icon.isNull())
            icon = style()->standardIcon(QStyle::SP_ComputerIcon);
        trayicon = new QSystemTrayIcon(icon, this);
        trayicon->setObjectName("trayicon");
        connect(trayicon, &QSystemTrayIcon::activated, this, [this] { restorefromtray(); });
    }
    trayicon->show();
    hide();
}

void Tf_main::restorefromtray()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}
