/*
 * Clicks a focused push button on Enter through one event filter shared by the buttons that exist
 * under the root at the time of the call.
 */
#include "enter_presses_buttons.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

class EnterPressesButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Keypad Enter carries KeypadModifier, so that one is masked out; with Ctrl or Shift held
        // the key passes through.
        const Qt::KeyboardModifiers others = key->modifiers() & ~Qt::KeypadModifier;
        auto* button = qobject_cast<QPushButton*>(watched);
        if (!enter || others != Qt::NoModifier || !button || !button->isEnabled())
            return false;
        // Repeats are swallowed without a click, so holding Enter presses once.
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
};

} // namespace

QObject* letEnterPressButtons(QWidget* root)
{
    auto* filter = new EnterPressesButton(root);
    for (QPushButton* button : root->findChildren<QPushButton*>())
        button->installEventFilter(filter);
    return filter;
}
