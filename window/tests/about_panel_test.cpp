/*
 * Drives the whole window through its menu bar and buttons and checks the panel that N2 opens: its
 * layout, texts, colours, photograph, site requests and tab order, and how the program closes.
 * Each test that runs builds its own form on the same first exercise, so panels, typed text and
 * recorded requests do not carry over. A form starts on Panel1, so tests of Panel4 click N2 before
 * they look at it. The application palette is shared by the whole process, and the one test that
 * changes it puts it back.
 */
#include "form_fixture.h"
#include "gui_main.h"
#include "jpeg_decoder.h"
#include "picture_box.h"
#include "site_settings.h"

#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QFontInfo>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTimer>
#include <QTextBlock>

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data fills
// a table for the slot it is named after, which then runs once for each row, with a fresh form
// each time.
class AboutPanelTest : public QObject {
    Q_OBJECT

private slots:
    void menuBar();
    void switchingPanels_data();
    void switchingPanels();
    void switchingKeepsTheTrainer();
    void layout_data();
    void layout();
    void greetingTexts_data();
    void greetingTexts();
    void greetingIsYellowOnBlack();
    void boxBackgrounds_data();
    void boxBackgrounds();
    void contextMenusKeepTheMenuFont();
    void photographIsDecodedWhenFirstShown();
    void siteRequests_data();
    void siteRequests();
    void tabOrder();
    void exitClosesWithoutAQuestion();
};

namespace {

// One entry for each paragraph of the document. Lines that the box merely wraps stay in one block,
// so the result does not depend on the box's width or font; an empty last paragraph counts as an
// entry of its own.
QStringList blockTexts(const QPlainTextEdit* memo)
{
    QStringList result;
    for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next())
        result << b.text();
    return result;
}

const QString Host = QString::fromUtf8(settings::SiteHost);

} // namespace

void AboutPanelTest::menuBar()
{
    FormFixture f(FirstExercise);
    auto* bar = f.child<QMenuBar>("MainMenu1");
    QVERIFY(bar->isVisible());
    QStringList names, texts;
    for (QAction* action : bar->actions()) {
        names << action->objectName();
        texts << action->text();
        // An item with a menu of its own would open a list instead of acting on the click.
        QVERIFY(!action->menu());
    }
    QCOMPARE(names, QStringList({"N4", "N1", "N2", "N3"}));
    QCOMPARE(texts, QStringList({Host, "Система уравнений", "Об авторе", "Выход"}));
    QVERIFY(!Host.isEmpty() && !Host.contains('/'));
}

void AboutPanelTest::switchingPanels_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("aboutShown");

    QTest::newRow("start") << QStringList{} << false;
    QTest::newRow("about") << QStringList{"N2"} << true;
    // Clicking N2 again must leave the panel open, so this row fails if the item toggles the panel
    // instead of selecting it.
    QTest::newRow("about twice") << QStringList{"N2", "N2"} << true;
    QTest::newRow("about and back") << QStringList{"N2", "N1"} << false;
    QTest::newRow("trainer while shown") << QStringList{"N1"} << false;
    QTest::newRow("back and forth") << QStringList{"N2", "N1", "N1", "N2"} << true;
}

void AboutPanelTest::switchingPanels()
{
    QFETCH(QStringList, clicks);
    QFETCH(bool, aboutShown);

    FormFixture f(FirstExercise);
    for (const QString& item : clicks)
        f.clickMenu(item);
    // The two checks together demand that exactly one panel shows, so neither an overlap nor an
    // empty window passes.
    QCOMPARE(f.child("Panel4")->isVisible(), aboutShown);
    QCOMPARE(f.child("Panel1")->isVisible(), !aboutShown);
    QVERIFY(f.child<QMenuBar>("MainMenu1")->isVisible());
}

void AboutPanelTest::switchingKeepsTheTrainer()
{
    FormFixture f(FirstExercise);
    // Half an exercise: only x typed, not yet checked.
    f.type("Edit1", "2");
    f.clickMenu("N2");
    f.clickMenu("N1");
    QCOMPARE(f.text("Edit1"), QString("2"));
    QCOMPARE(f.text("Edit2"), QString());
    // Button1 enabled and Button2 disabled is the state before checking; the click on Button1
    // below swaps the two, and both states have to outlive the switch.
    QVERIFY(f.child("Button1")->isEnabled());
    QVERIFY(!f.child("Button2")->isEnabled());

    // A checked one: remark, score and buttons survive a visit too.
    f.type("Edit2", "4");
    f.click("Button1");
    f.clickMenu("N2");
    f.clickMenu("N1");
    QCOMPARE(f.text("Memo1"), QString("Умный, да?"));
    QCOMPARE(f.text("Label3"), QString("1 из 1"));
    QCOMPARE(f.text("Edit1"), QString("2"));
    QVERIFY(!f.child("Button1")->isEnabled());
    QVERIFY(f.child("Button2")->isEnabled());
    // Coming back to the trainer must not count as another try: one check was made, so the count
    // stays at 1.
    QCOMPARE(f.state.TryCount, 1);
}

void AboutPanelTest::layout_data()
{
    // Geometry is relative to each control's parent, so the rows for the controls on the panel do
    // not depend on where the window stands.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("fontPixels");

    QTest::newRow("Panel4") << "Panel4" << QRect(0, 0, 561, 449) << 11;
    QTest::newRow("Image4") << "Image4" << QRect(8, 8, 137, 185) << 11;
    QTest::newRow("Memo4") << "Memo4" << QRect(152, 8, 409, 233) << 15;
    QTest::newRow("Button10") << "Button10" << QRect(8, 200, 145, 41) << 27;
    QTest::newRow("Memo2") << "Memo2" << QRect(16, 264, 521, 145) << 19;
}

void AboutPanelTest::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(int, fontPixels);

    FormFixture f(FirstExercise);
    // The panel has to be open first, since a child of a hidden panel is not visible itself.
    f.clickMenu("N2");
    QWidget* w = f.child(name.toLatin1().constData());
    QCOMPARE(w->geometry(), geometry);
    QVERIFY(w->isVisible());
    // QFontInfo describes the font actually found, not the one asked for, so a substituted family
    // or size shows up here.
    const QFontInfo font(w->font());
    QCOMPARE(font.pixelSize(), fontPixels);
    QVERIFY2(font.family() == "Liberation Sans" || font.family() == "DejaVu Sans", qPrintable(font.family()));
    // The cast gives null for the panel, the picture and the button, so only the Memo4 and Memo2
    // rows go through these checks.
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        QVERIFY(!memo->isReadOnly());
        QVERIFY(memo->verticalScrollBar()->isVisible());
        QCOMPARE(memo->wordWrapMode(), QTextOption::WordWrap);
    }
}

void AboutPanelTest::greetingTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("lines");

    const QString email = QString::fromUtf8(settings::AuthorEmail);
    const QString author = QString::fromUtf8(settings::AuthorName);
    // The comparison is exact, so the spaces at the line ends and the double space before "Excel"
    // belong to the expected text. The empty last entry stands for a final line break: thirteen
    // lines of text make fourteen blocks. Memo2 has no such break and gives four.
    QTest::newRow("Memo4") << "Memo4"
                           << QStringList{
                                  "Доброго времени суток!",
                                  "Мне очень приятно, что Вы решили повысить свои ",
                                  "знания математики с помощью моего тренажёра. ",
                                  "Этот тренажёр можно скачать на сайте " + Host + ". ",
                                  "На сайте вы найдёте видео «Понималки», они ",
                                  "помогут вам понять тему. Также тренажёры, ",
                                  "сделанные в  Excel, помогут Вам закрепить ",
                                  "материал. Программа в дальнейшем будет ",
                                  "дописываться, следите за обновлением на моём ",
                                  "сайте. Если у Вас имеются идеи, как сделать ",
                                  "математику более понятной и интересной, я готов к ",
                                  "сотрудничеству, пишите " + email + " ",
                                  "С уважением, " + author,
                                  "",
                              };
    QTest::newRow("Memo2") << "Memo2"
                           << QStringList{
                                  "Если Вам понравилась программа, то можно перейти ",
                                  "на сайт " + Host + " и посмотреть обновление ",
                                  "программы или новые тренажёры и конечно ",
                                  "порекомендовать тренажёр  своим друзьям",
                              };
}

void AboutPanelTest::greetingTexts()
{
    QFETCH(QString, name);
    QFETCH(QStringList, lines);

    FormFixture f(FirstExercise);
    auto* box = f.child<QPlainTextEdit>(name.toLatin1().constData());
    QCOMPARE(box->toPlainText(), QString()); // laid out only when first shown
    f.clickMenu("N2");
    QCOMPARE(blockTexts(box), lines);
    QCOMPARE(f.text("Button10"), Host);

    // Finished once: what the pupil writes in a box survives the next visit.
    box->selectAll();
    // With everything selected, the first key replaces the greeting, so the box holds just these
    // words. If the next visit filled the box again, they would be lost.
    QTest::keyClicks(box, "my words");
    f.clickMenu("N1");
    f.clickMenu("N2");
    QCOMPARE(box->toPlainText(), QString("my words"));
}

void AboutPanelTest::greetingIsYellowOnBlack()
{
    FormFixture f(FirstExercise);
    f.clickMenu("N2");
    const QImage shot = f.child("Memo4")->grab().toImage();
    int yellow = 0, black = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            // Each condition adds 0 or 1. The blended pixels at the edges of letters may meet
            // neither, which is why the limits below are shares and not exact counts.
            yellow += c.red() > 200 && c.green() > 200 && c.blue() < 60;
            black += c.lightness() < 20;
        }
    }
    // Counted in the image's own pixels, so the shares hold at any screen density. At one device
    // pixel per unit Memo4 has 409 x 233 = 95297 pixels: more than 47648 must be black and more
    // than 1905 yellow.
    const int pixels = shot.width() * shot.height();
    QVERIFY2(black > pixels / 2, qPrintable(QString::number(black)));
    QVERIFY2(yellow > pixels / 50, qPrintable(QString::number(yellow)));
}

void AboutPanelTest::boxBackgrounds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("onAboutPanel");
    QTest::addColumn<int>("role");

    QTest::newRow("Memo1") << "Memo1" << false << int(QPalette::Button);
    // The test leaves WindowText as the platform has it, so Memo4 is compared with the platform's
    // own text colour, while the other two rows expect the Button colour set below.
    QTest::newRow("Memo4") << "Memo4" << true << int(QPalette::WindowText);
    QTest::newRow("Memo2") << "Memo2" << true << int(QPalette::Button);
}

// A box's background is its own colour right to its frame, under its text,
// whatever the window's, the button's and the base colour of the platform: a
// palette that tells the three apart shows a box that paints the wrong one,
// or none, letting the panel show through.
void AboutPanelTest::boxBackgrounds()
{
    QFETCH(QString, name);
    QFETCH(bool, onAboutPanel);
    QFETCH(int, role);

    const QPalette platform = QApplication::palette();
    // A failed check returns from the test at once, and the guard restores the palette on that
    // path too. It is declared before the form, so the form is destroyed first and never sees the
    // palette change back.
    const auto restore = qScopeGuard([&] { QApplication::setPalette(platform); });
    QPalette palette = platform;
    palette.setColor(QPalette::Window, QColor(200, 220, 240));
    palette.setColor(QPalette::Base, QColor(250, 250, 200));
    palette.setColor(QPalette::Button, QColor(230, 200, 200));
    // Set before the form exists, so the form is built under these colours.
    QApplication::setPalette(palette);

    FormFixture f(FirstExercise);
    if (onAboutPanel)
        f.clickMenu("N2");
    auto* box = f.child<QPlainTextEdit>(name.toLatin1().constData());
    const QImage shot = box->grab().toImage();
    // In the document's margin, where no text is drawn, at the top and the
    // bottom of the box.
    const QRect viewport = box->viewport()->geometry();
    for (const QPoint at : {viewport.topLeft(), viewport.bottomLeft()}) {
        // The viewport is measured in the box's units but the image in device pixels: at a density
        // of 2, the point (1, 1) is read at pixel (2, 2).
        const QPoint pixel = (QPointF(at) * shot.devicePixelRatio()).toPoint();
        QCOMPARE(shot.pixelColor(pixel), palette.color(QPalette::ColorRole(role)));
    }
}

// The boxes' large fonts are theirs alone: a box's or field's context menu
// speaks in the platform's menu font, not in 15 to 32 pixels.
void AboutPanelTest::contextMenusKeepTheMenuFont()
{
    FormFixture f(FirstExercise);
    f.clickMenu("N2");
    const int menuPixels = QFontInfo(QApplication::font("QMenu")).pixelSize();
    for (const char* name : {"Memo1", "Memo4", "Memo2"}) {
        // The caller owns the menu that is returned; the pointer deletes it at the end of each
        // turn, while the form still lives.
        std::unique_ptr<QMenu> menu(f.child<QPlainTextEdit>(name)->createStandardContextMenu());
        QCOMPARE(QFontInfo(menu->font()).pixelSize(), menuPixels);
    }
    std::unique_ptr<QMenu> menu(f.child<QLineEdit>("Edit1")->createStandardContextMenu());
    QCOMPARE(QFontInfo(menu->font()).pixelSize(), menuPixels);
    // A second sign of an oversized font: large text would make the menu wide as well.
    QVERIFY2(menu->sizeHint().width() < 400, qPrintable(QString::number(menu->sizeHint().width())));
}

void AboutPanelTest::photographIsDecodedWhenFirstShown()
{
    FormFixture f(FirstExercise);
    auto* photo = f.child<PictureBox>("Image4");
    // The box has not been shown yet, so its source is set at most, not decoded.
    QVERIFY(photo->picture().isNull());

    f.clickMenu("N2");
    const QSize decoded = photo->picture().size();
    QFile file(":/pictures/author_photo.jpg");
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The same file is decoded here for the same cover, the box's size times the density, because
    // the scale chosen depends on both. Only the sizes are compared, not the pixels.
    QCOMPARE(decoded, decodeJpeg(file.readAll(), QSize(137, 185) * photo->devicePixelRatioF()).size());

    const QRect fitted = photo->pictureRect();
    QCOMPARE(fitted.topLeft(), QPoint(0, 0));
    // A proportional fit fills the box in at least one direction. A 300 x 400 picture, for
    // example, would cover 137 x 182: full width, and a little short of the height.
    QVERIFY2(fitted.width() == 137 || fitted.height() == 185, qPrintable(QString("%1x%2").arg(fitted.width()).arg(fitted.height())));
    QVERIFY(fitted.width() <= 137 && fitted.height() <= 185);
}

void AboutPanelTest::siteRequests_data()
{
    QTest::addColumn<QStringList>("menuFirst");
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QStringList>("expected");

    // The order within a row matters: either button asks for the default handler first and the
    // browser second, while the menu item asks for the browser alone.
    QTest::newRow("help button") << QStringList{} << "Button3" << QStringList{"default", "explorer"};
    QTest::newRow("about panel button") << QStringList{"N2"} << "Button10" << QStringList{"default", "explorer"};
    QTest::newRow("site menu item") << QStringList{} << "N4" << QStringList{"explorer"};
    QTest::newRow("site menu item on about") << QStringList{"N2"} << "N4" << QStringList{"explorer"};
}

void AboutPanelTest::siteRequests()
{
    QFETCH(QStringList, menuFirst);
    QFETCH(QString, trigger);
    QFETCH(QStringList, expected);

    FormFixture f(FirstExercise);
    for (const QString& item : menuFirst)
        f.clickMenu(item);
    // The first letter tells the two kinds of trigger apart: menu items are named N and a number,
    // the buttons start with "Button".
    if (trigger.startsWith('N'))
        f.clickMenu(trigger);
    else
        f.click(trigger.toLatin1().constData());

    const auto owner = static_cast<std::uintptr_t>(f.form->winId());
    const std::string site = settings::SiteAddress;
    QList<SiteRequest> requests;
    for (const QString& which : expected)
        requests.append({which == "default" ? SiteRequest::Way::Default : SiteRequest::Way::Explorer, owner, site});
    // Whole lists are compared, so a missing, repeated or reordered request fails, as does one
    // with the wrong window handle or address.
    QCOMPARE(f.shell.requests, requests);
    QCOMPARE(site, "https://" + Host.toStdString());
}

void AboutPanelTest::tabOrder()
{
    FormFixture f(FirstExercise);
    f.clickMenu("N2");
    f.child("Memo4")->setFocus();
    // The three stops form a ring that ends where it began. A plain text box takes Tab as a
    // character by default, so this also shows that the memos pass it on as a focus move.
    for (const char* next : {"Button10", "Memo2", "Memo4"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString(next));
    }
}

void AboutPanelTest::exitClosesWithoutAQuestion()
{
    FormFixture f(FirstExercise);
    // The click comes from inside the running loop, as a user's would; should
    // the loop not end, the second timer ends it with a failing status.
    QTimer click;
    click.setSingleShot(true);
    click.callOnTimeout([&f] { f.clickMenu("N3"); });
    // A zero timeout fires only once events are processed, which here means after exec has
    // started.
    click.start(0);
    QTimer giveUp;
    giveUp.callOnTimeout([] { QCoreApplication::exit(1); });
    giveUp.start(5000);
    // Status 0 means the loop ended through the click; the other timer would make it 1 after five
    // seconds, for instance if a question kept the window open.
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!f.form->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// The test class is declared in a .cpp file, so the moc output has to be included after it for its
// slots to be found.
GUI_TEST_MAIN(AboutPanelTest)
#include "about_panel_test.moc"
