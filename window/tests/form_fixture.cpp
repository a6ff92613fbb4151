/*
 * Reads the window's named child widgets and drives them with simulated mouse clicks and key
 * presses. A widget or menu item that isn't found ends the whole test program through qFatal, so
 * callers have no result to check.
 */
#include "form_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

QString FormFixture::text(const char* name) const
{
    QWidget* w = child(name);
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
        return memo->toPlainText();
    if (auto* button = qobject_cast<QPushButton*>(w))
        return button->text();
    qFatal("%s has no text", name);
}

void FormFixture::click(const char* name) const
{
    QTest::mouseClick(child(name), Qt::LeftButton);
}

void FormFixture::type(const char* name, const QString& text) const
{
    QWidget* w = child(name);
    QTest::mouseClick(w, Qt::LeftButton);
    // Nothing is cleared first: the keys go in where the click left the cursor.
    QTest::keyClicks(w, text);
}

void FormFixture::clickMenu(const QString& item) const
{
    if (!clickMenuItem(*form, item))
        qFatal("no menu item %s", qPrintable(item));
}
