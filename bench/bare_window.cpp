// The bare floor: a window with the program's menu, panels and controls, built
// in plain code as a Qt programmer would first write it: no form file, no style
// sheet, no translations, no pictures, and the hidden about panel filled in at
// once. The cost of the toolkit's widgets themselves.
#include "bare_texts.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Makes the widget a child of parent, so Qt deletes it along with the panel, and sets the font in
// pixels so that its size does not follow the screen's resolution.
template <typename W>
W* place(QWidget* parent, const QRect& geometry, int fontPixels)
{
    auto* widget = new W(parent);
    widget->setGeometry(geometry);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(fontPixels);
    widget->setFont(font);
    return widget;
}

// Both panels take the same rectangle, so the one created later lies on top and has to be hidden
// to show the other.
QFrame* panel(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setGeometry(0, 0, 561, 449);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return frame;
}

QLabel* label(QWidget* parent, const QPoint& at, const QString& text)
{
    // QSize() is an invalid size, so the label has no real extent here; adjustSize, called after
    // the text is set, gives it one from that text.
    auto* label = place<QLabel>(parent, QRect(at, QSize()), 32);
    label->setText(text);
    label->adjustSize();
    return label;
}

QPushButton* button(QWidget* parent, const QRect& geometry, int fontPixels, const QString& text)
{
    auto* button = place<QPushButton>(parent, geometry, fontPixels);
    button->setText(text);
    return button;
}

QPlainTextEdit* box(QWidget* parent, const QRect& geometry, int fontPixels, QPalette::ColorRole base,
                    const QString& text = {})
{
    auto* box = place<QPlainTextEdit>(parent, geometry, fontPixels);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves to the next control instead of typing a tab into the text.
    box->setTabChangesFocus(true);
    QPalette palette = box->palette();
    // Paints the background with the brush of another role: Button gives the box the colour of a
    // button face, while WindowText turns the usual text colour into the background.
    palette.setBrush(QPalette::Base, palette.brush(base));
    box->setPalette(palette);
    box->setPlainText(text);
    return box;
}

void buildTrainerPanel(QWidget* central)
{
    QFrame* frame = panel(central);
    place<QWidget>(frame, QRect(16, 16, 41, 105), 32);
    label(frame, QPoint(56, 24), QStringLiteral("Label1"));
    label(frame, QPoint(56, 80), QStringLiteral("Label5"));
    label(frame, QPoint(16, 152), QStringLiteral("Х="))->setBuddy(place<QLineEdit>(frame, QRect(72, 144, 89, 45), 32));
    label(frame, QPoint(200, 152), QStringLiteral("Y="))->setBuddy(place<QLineEdit>(frame, QRect(256, 144, 89, 45), 32));
    label(frame, QPoint(400, 144), QStringLiteral("0"));
    button(frame, QRect(16, 200, 201, 41), 32, QStringLiteral("Проверить"));
    button(frame, QRect(232, 200, 137, 41), 32, QStringLiteral("Ещё"))->setEnabled(false);
    button(frame, QRect(384, 200, 161, 41), 32, QStringLiteral("Помощь"));
    box(frame, QRect(8, 248, 545, 177), 32, QPalette::Button);
}

void buildAboutPanel(QWidget* central)
{
    QFrame* frame = panel(central);
    place<QWidget>(frame, QRect(8, 8, 137, 185), 11);
    QPlainTextEdit* greeting = box(frame, QRect(152, 8, 409, 233), 15, QPalette::WindowText,
                                   QString::fromUtf16(greetingText));
    // Starts from the palette that box has already changed, so the WindowText background stays and
    // only the text turns yellow.
    QPalette palette = greeting->palette();
    palette.setColor(QPalette::Text, Qt::yellow);
    greeting->setPalette(palette);
    button(frame, QRect(8, 200, 145, 41), 27, QStringLiteral("example.org"));
    box(frame, QRect(16, 264, 521, 145), 19, QPalette::Button, QString::fromUtf16(invitationText));
    // An explicit hide outlasts the window's later show, which would otherwise reveal this panel
    // on top of the trainer panel.
    frame->hide();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Зарнивок"));
    auto* menu = new QMenuBar(&window);
    // Keeps the menu inside the window even on platforms with a shared menu bar, so its height
    // counts in the window's geometry below.
    menu->setNativeMenuBar(false);
    for (const char* item : {"example.org", "Система уравнений", "Об авторе", "Выход"})
        menu->addAction(QString::fromUtf8(item));
    window.setMenuBar(menu);
    auto* central = new QWidget(&window);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    central->setFont(font);
    buildTrainerPanel(central);
    buildAboutPanel(central);
    window.setCentralWidget(central);
    // The menu takes its height off the central area, so it is added to the panels' 449: a hint of
    // 22 gives a height of 471.
    window.setGeometry(343, 55, 561, 449 + menu->sizeHint().height());
    window.show();
    return app.exec();
}
