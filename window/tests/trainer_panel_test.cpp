/*
 * Drives the trainer window by clicks and keys and checks what its controls then show. Each test
 * builds its own FormFixture from a scripted list of draws, so the equations and their solutions
 * are known in advance. Results are read back from the controls, from the trainer state and from
 * the random source. The expected texts rest on FirstExercise and SecondExercise, so a change to
 * those scripts needs new values here too.
 */
#include "form_fixture.h"
#include "gui_main.h"
#include "picture_box.h"

#include <QAccessible>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWindow>

class TrainerPanelTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test does not run a slot ending in _data as a test: it fills the table, and the slot of
    // the same name without the ending then runs once for each row.
    void layout_data();
    void layout();
    void startState();
    void emptyCheckIsIgnored();
    void judgedCheck_data();
    void judgedCheck();
    void nextExercise();
    void tabOrder_data();
    void tabOrder();
    void braceLetsThePanelShowThrough();
    void readyMadeBraceIsWhatTheBoxWouldDraw();
    void fieldsAreNamedForAssistiveTools();
    void toolkitTextsAreRussian();
    void belongsToItsDesktopEntry();
};

void TrainerPanelTest::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("autoSize");
    QTest::addColumn<int>("fontPixels");
    // A null QString() means the control has no text to compare, while "" demands that its text be
    // empty.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");

    // The panel shows no text: its font is the one all its controls inherit.
    QTest::newRow("Panel1") << "Panel1" << QRect(0, 0, 561, 449) << false << 32 << QString() << true;
    QTest::newRow("Image1") << "Image1" << QRect(16, 16, 41, 105) << false << 32 << QString() << true;
    // The width 0 is not compared: an auto-sized label is as wide as its text in the current font,
    // so layout() uses just the position and height of such rows.
    QTest::newRow("Label1") << "Label1" << QRect(56, 24, 0, 37) << true << 32 << "3x+5y = 26" << true;
    QTest::newRow("Label5") << "Label5" << QRect(56, 80, 0, 37) << true << 32 << "1x+7y = 30" << true;
    QTest::newRow("Label2") << "Label2" << QRect(16, 152, 0, 37) << true << 32 << "Х=" << true;
    QTest::newRow("Edit1") << "Edit1" << QRect(72, 144, 89, 45) << false << 32 << "" << true;
    QTest::newRow("Label4") << "Label4" << QRect(200, 152, 0, 37) << true << 32 << "Y=" << true;
    QTest::newRow("Edit2") << "Edit2" << QRect(256, 144, 89, 45) << false << 32 << "" << true;
    QTest::newRow("Label3") << "Label3" << QRect(400, 144, 0, 37) << true << 32 << "0" << true;
    QTest::newRow("Button1") << "Button1" << QRect(16, 200, 201, 41) << false << 32 << "Проверить" << true;
    // Disabled at the start: Button2 opens only after a judged answer.
    QTest::newRow("Button2") << "Button2" << QRect(232, 200, 137, 41) << false << 32 << "Ещё" << false;
    QTest::newRow("Button3") << "Button3" << QRect(384, 200, 161, 41) << false << 32 << "Помощь" << true;
    QTest::newRow("Memo1") << "Memo1" << QRect(8, 248, 545, 177) << false << 32 << "" << true;
}

void TrainerPanelTest::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(bool, autoSize);
    QFETCH(int, fontPixels);
    QFETCH(QString, text);
    QFETCH(bool, enabled);

    FormFixture f(FirstExercise);
    QWidget* w = f.child(name.toLatin1().constData());
    QCOMPARE(w->pos(), geometry.topLeft());
    if (autoSize) {
        QCOMPARE(w->size(), w->sizeHint());
        // The height follows the face; the designed 37 px is the height of a
        // 32 px face, so a free face may differ by a pixel or two.
        QVERIFY2(qAbs(w->height() - geometry.height()) <= 2, qPrintable(QString::number(w->height())));
    } else {
        QCOMPARE(w->size(), geometry.size());
    }
    // QFontInfo tells the font really in use, where QFont would only repeat the one asked for, so
    // a silent substitution is caught.
    const QFontInfo font(w->font());
    QCOMPARE(font.pixelSize(), fontPixels);
    QVERIFY2(font.family() == "Liberation Sans" || font.family() == "DejaVu Sans", qPrintable(font.family()));
    if (!text.isNull())
        QCOMPARE(f.text(name.toLatin1().constData()), text);
    QCOMPARE(w->isEnabled(), enabled);
    QVERIFY(w->isVisible());
}

void TrainerPanelTest::startState()
{
    FormFixture f(FirstExercise);
    QCOMPARE(f.form->windowTitle(), QString("Зарнивок"));
    // This is the outer rectangle. If the window system reports a frame, the form shrinks its
    // client area by the margins; if not, it keeps the designed size, and the sum is the same.
    QCOMPARE(f.form->frameGeometry(), QRect(343, 55, 587, 517));
    QCOMPARE(f.random.seedCount, 1);
    QCOMPARE(f.state.TryCount, 0);

    auto* memo = f.child<QPlainTextEdit>("Memo1");
    QVERIFY(!memo->isReadOnly());
    QCOMPARE(memo->verticalScrollBar()->isVisible(), true);
    QCOMPARE(memo->wordWrapMode(), QTextOption::WordWrap);
    // Enter is wired up by letEnterPressButtons() in the form's constructor, so no button may also
    // claim it as Qt's default button.
    for (auto* button : f.form->findChildren<QPushButton*>()) {
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    }
}

void TrainerPanelTest::emptyCheckIsIgnored()
{
    FormFixture f(FirstExercise);
    // With both fields empty the outcome is Ignored, and Button1Click() returns before it touches
    // the memo, the score or the buttons.
    f.click("Button1");
    QCOMPARE(f.state.TryCount, 0);
    QCOMPARE(f.text("Label3"), QString("0"));
    QCOMPARE(f.text("Memo1"), QString());
    QVERIFY(f.child("Button1")->isEnabled());
    QVERIFY(!f.child("Button2")->isEnabled());
}

void TrainerPanelTest::judgedCheck_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("remark");
    QTest::addColumn<QString>("score");

    // The first exercise is 3x+5y = 26 and 1x+7y = 30. With x = 2 and y = 4 that gives 6+20 = 26
    // and 2+28 = 30.
    QTest::newRow("right") << "2" << "4" << "Умный, да?" << "1 из 1";
    QTest::newRow("wrong") << "4" << "2" << "Не всё сразу" << "0 из 1";
    // One filled field is enough for the answer to be judged and counted; only the check with both
    // fields empty is passed over.
    QTest::newRow("only x") << "2" << "" << "Не всё сразу" << "0 из 1";
    // "02" equals 2 as a number yet counts as wrong, so an answer must match in its spelling as
    // well as its value.
    QTest::newRow("leading zero") << "02" << "4" << "Не всё сразу" << "0 из 1";
}

void TrainerPanelTest::judgedCheck()
{
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, remark);
    QFETCH(QString, score);

    FormFixture f(FirstExercise);
    // Text put there first shows that the remark replaces the memo's content and is not appended
    // to it.
    f.child<QPlainTextEdit>("Memo1")->setPlainText("earlier words");
    f.type("Edit1", x);
    f.type("Edit2", y);
    f.click("Button1");
    QCOMPARE(f.text("Memo1"), remark);
    QCOMPARE(f.text("Label3"), score);
    // The score grows from "0" to a longer text, and without a new adjustSize() the label would
    // cut it off.
    QCOMPARE(f.child("Label3")->size(), f.child("Label3")->sizeHint());
    QCOMPARE(f.text("Edit1"), x);
    QCOMPARE(f.text("Edit2"), y);
    QVERIFY(!f.child("Button1")->isEnabled());
    QVERIFY(f.child("Button2")->isEnabled());

    // Until "Ещё", neither a click nor the keyboard can check again.
    f.type("Edit1", "0");
    f.click("Button1");
    f.child("Button1")->setFocus();
    // A disabled button cannot take the focus, so the key is sent to it by name.
    QTest::keyClick(f.child("Button1"), Qt::Key_Space);
    QTest::keyClick(f.child("Edit2"), Qt::Key_Return);
    // A second check that got through would make this 2.
    QCOMPARE(f.state.TryCount, 1);
    QCOMPARE(f.text("Label3"), score);
    QCOMPARE(f.text("Memo1"), remark);
}

void TrainerPanelTest::nextExercise()
{
    // One list serves both exercises: the constructor uses up the first part, and the click on
    // Button2 goes on from there.
    std::vector<int> draws = FirstExercise;
    draws.insert(draws.end(), SecondExercise.begin(), SecondExercise.end());
    FormFixture f(draws);
    f.type("Edit1", "2");
    f.type("Edit2", "4");
    f.click("Button1");
    f.click("Button2");

    QCOMPARE(f.text("Edit1"), QString());
    QCOMPARE(f.text("Edit2"), QString());
    QCOMPARE(f.text("Label1"), QString("2x-4y = 0"));
    QCOMPARE(f.text("Label5"), QString("1x+1y = 3"));
    QCOMPARE(f.child("Label1")->size(), f.child("Label1")->sizeHint());
    // The verdict and the score of the last answer stay on view; only the two answer fields are
    // emptied.
    QCOMPARE(f.text("Memo1"), QString("Умный, да?"));
    QCOMPARE(f.text("Label3"), QString("1 из 1"));
    QVERIFY(f.child("Button1")->isEnabled());
    QVERIFY(!f.child("Button2")->isEnabled());
    QCOMPARE(f.state.RightCount, 1);
    // Still 1: a new exercise goes on with the same random sequence and does not seed it again.
    QCOMPARE(f.random.seedCount, 1);

    // A disabled "Ещё" draws nothing: the script has no third exercise.
    f.click("Button2");
    QCOMPARE(f.text("Label1"), QString("2x-4y = 0"));
}

void TrainerPanelTest::tabOrder_data()
{
    QTest::addColumn<bool>("answered");
    // The first name is where the focus starts, and each later one is where the next Tab must
    // lead. The closing "Edit1" checks that the order wraps round.
    QTest::addColumn<QStringList>("path");

    // Tab skips disabled controls, so Button2 is missing here and Button1 is missing from the
    // other row.
    QTest::newRow("answering") << false
                               << QStringList{"Edit1", "Button1", "Button3", "Memo1", "Edit2", "Edit1"};
    QTest::newRow("answered") << true
                              << QStringList{"Edit1", "Button2", "Button3", "Memo1", "Edit2", "Edit1"};
}

void TrainerPanelTest::tabOrder()
{
    QFETCH(bool, answered);
    QFETCH(QStringList, path);

    FormFixture f(FirstExercise);
    if (answered) {
        // An x alone is judged, which is all that is needed to swap the enabled button.
        f.type("Edit1", "1");
        f.click("Button1");
    }
    // A judged check has left the focus on Button2, so it must be put back to the start of the
    // path.
    f.child("Edit1")->setFocus();
    for (qsizetype i = 1; i < path.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), path[i]);
    }
    // A text editor can take Tab as a character; here it must pass the focus on and leave the memo
    // unchanged.
    QCOMPARE(f.text("Memo1").contains('\t'), false);
}

void TrainerPanelTest::braceLetsThePanelShowThrough()
{
    FormFixture f(FirstExercise);
    auto* brace = f.child<PictureBox>("Image1");
    const QRect fitted = brace->pictureRect();
    QCOMPARE(fitted.topLeft(), QPoint(0, 0));
    QCOMPARE(fitted.height(), 105);
    // The height limits the fit: 105 * 72 / 191 is about 39.6, inside the box's 41. The tolerance
    // allows for rounding to whole pixels.
    QVERIFY(qAbs(fitted.width() - 105 * 72 / 191.0) < 1);

    const QImage shot = f.child("Panel1")->grab().toImage();
    const qreal density = shot.devicePixelRatio();
    // Takes panel coordinates and scales them to the pixels of the shot, which has more of them on
    // a high-density screen. The 16 added below is the box's own offset in the panel.
    auto at = [&](int x, int y) { return shot.pixelColor(QPoint(x, y) * density); };
    // A bare spot to the right of the equations gives the colour to compare with.
    const QColor panel = at(300, 100);
    QCOMPARE(at(16 + 2, 16 + 2), panel);   // white corner of the bitmap
    // Column 38 still lies within the fitted width of about 39.6, so this tests the picture's
    // white and not the empty strip beside it.
    QCOMPARE(at(16 + 38, 16 + 52), panel); // white right of the tip
    QVERIFY(at(16 + 20, 16 + 30).lightness() < 80); // the brace's upper arm
    QVERIFY(at(16 + 4, 16 + 52).lightness() < 80);  // its middle tip
}

// The brace made beforehand for its box paints exactly as the box would make
// it from the picture itself; a new picture does not keep a stale one.
void TrainerPanelTest::readyMadeBraceIsWhatTheBoxWouldDraw()
{
    FormFixture f(FirstExercise);
    auto* brace = f.child<PictureBox>("Image1");
    // Without a ready-made picture the comparison below would prove nothing, as both boxes would
    // draw in the same way.
    QVERIFY(!brace->readyMadeSource().isEmpty());

    PictureBox madeNow;
    madeNow.setPicture(brace->picture());
    madeNow.setWhiteIsTransparent(true);
    madeNow.resize(brace->size());
    auto painted = [density = brace->devicePixelRatioF()](PictureBox& box) {
        QImage canvas((QSizeF(box.size()) * density).toSize(), QImage::Format_ARGB32_Premultiplied);
        canvas.setDevicePixelRatio(density);
        // Red shows wherever a box leaves a pixel clear, so differences in transparency count as
        // well.
        canvas.fill(Qt::red);
        // DrawChildren alone leaves out the window background, which would otherwise cover the
        // red.
        box.render(&canvas, QPoint(), QRegion(), QWidget::DrawChildren);
        return canvas;
    };
    QCOMPARE(painted(*brace), painted(madeNow));

    // The source is set first so that setPicture() has something to drop.
    madeNow.setReadyMadeSource(brace->readyMadeSource());
    madeNow.setPicture(QImage(8, 8, QImage::Format_RGB32));
    QCOMPARE(madeNow.readyMadeSource(), QString());
}

void TrainerPanelTest::fieldsAreNamedForAssistiveTools()
{
    FormFixture f(FirstExercise);
    // The names match the captions of Label2 and Label4, which stand before the fields.
    QCOMPARE(QAccessible::queryAccessibleInterface(f.child("Edit1"))->text(QAccessible::Name), QString("Х="));
    QCOMPARE(QAccessible::queryAccessibleInterface(f.child("Edit2"))->text(QAccessible::Name), QString("Y="));
}

// The app id on Wayland is the desktop entry's name, and the caption is the
// form's alone, with no application name put after it.
void TrainerPanelTest::belongsToItsDesktopEntry()
{
    FormFixture f(FirstExercise);
    QCOMPARE(QGuiApplication::desktopFileName(), QString("org.example.Zarnivok"));
    QCOMPARE(f.form->windowHandle()->title(), QString("Зарнивок"));
}

void TrainerPanelTest::toolkitTextsAreRussian()
{
    FormFixture f(FirstExercise);
    // The caller owns this menu. Declared after the fixture, it is destroyed before the field it
    // belongs to.
    std::unique_ptr<QMenu> menu(f.child<QLineEdit>("Edit1")->createStandardContextMenu());
    QStringList texts;
    // Menu texts carry an & for the mnemonic and a shortcut after a tab; both are cut away to
    // leave the bare word.
    for (QAction* action : menu->actions())
        texts << action->text().remove('&').section('\t', 0, 0);
    QVERIFY2(texts.contains("Вставить"), qPrintable(texts.join(", ")));
}

GUI_TEST_MAIN(TrainerPanelTest)
#include "trainer_panel_test.moc"
