#include "u_hoverlink.h"

#include <QEvent>
#include <QLabel>

thoverlink::thoverlink(QLabel* label, QColor normal, QColor hover, QColor after, QString look,
                       std::function<void()> command)
    : QObject(label), label_(label), normal_(normal), hover_(hover), after_(after), look_(std::move(look)),
      command_(std::move(command))
{
    setcolour(normal_);
    label_->setCursor(Qt::ArrowCursor);
    label_->installEventFilter(this);
}

void thoverlink::setcolour(const QColor& c)
{
    colour_ = c;
    const QString colour = c.isValid() ? QString("color: %1; ").arg(c.name()) : QString();
    label_->setStyleSheet(QString("QLabel { %1%2 }").arg(colour, look_));
}

bool thoverlink::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != label_)
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        setcolour(hover_);
        label_->setCursor(Qt::PointingHandCursor);
        break;
    case QEvent::Leave:
        normal_ = after_;
        setcolour(normal_);
        label_->setCursor(Qt::ArrowCursor);
        break;
    case QEvent::MouseButtonPress:
        if (!command_)
            break; // the label's owner handles the press
        command_();
        return true;
    default:
        break;
    }
    return false;
}
