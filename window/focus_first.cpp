/*
 * Holds back each line edit's FocusIn and sends a copy from the event loop, so that what directly
 * follows the focus change runs before the field's own handling.
 */
#include "focus_first.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>

namespace {

class FocusFirst : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn || replaying_)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        QPointer<QWidget> field = static_cast<QWidget*>(watched);
        QMetaObject::invokeMethod(
            this,
            [this, field, reason] {
                // By now the field may be deleted, which empties the QPointer, or focus may have
                // moved on.
                if (!field || !field->hasFocus())
                    return;
                // The copy passes through this same filter; without the flag it would be queued
                // again endlessly.
                replaying_ = true;
                QFocusEvent again(QEvent::FocusIn, reason);
                QCoreApplication::sendEvent(field, &again);
                replaying_ = false;
            },
            Qt::QueuedConnection);
        return true;
    }

private:
    bool replaying_ = false;
};

} // namespace

QObject* reportFieldFocusFirst(QWidget* root)
{
    auto* filter = new FocusFirst(root);
    for (QLineEdit* field : root->findChildren<QLineEdit*>())
        field->installEventFilter(filter);
    return filter;
}
