// The form driven from the keyboard alone: where the focus goes, what Enter
// presses, and what assistive tools are told.
#include "form_fixture.h"
#include "gui_main.h"
#include "picture_box.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void focusAndKeys_data();
    void focusAndKeys();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void enterInAFieldDoesNothing();
    void menuFromTheKeyboard();
    void assistiveNames_data();
    void assistiveNames();
    void verdictIsToldWithTheNextButton();
};

namespace {

// One step of a key sequence: a key (with a Qt::Key), typed text, or a menu
// item chosen with the mouse.
struct Step {
    enum Kind { Key, Text, Menu } kind;
    int key = 0;
    QString text;
};

Step key(int k) { return {Step::Key, k, {}}; }
Step typed(const QString& t) { return {Step::Text, 0, t}; }
Step menu(const QString& item) { return {Step::Menu, 0, item}; }

void run(const FormFixture& f, const QList<Step>& steps)
{
    for (const Step& step : steps) {
        switch (step.kind) {
        case Step::Key:
            QTest::keyClick(f.form->focusWidget(), Qt::Key(step.key));
            break;
        case Step::Text:
            QTest::keyClicks(f.form->focusWidget(), step.text);
            break;
        case Step::Menu:
            f.clickMenu(step.text);
            break;
        }
        QCoreApplication::processEvents(); // a field takes the focus a moment later
    }
}

// Two exercises in a row, for steps that press «Ещё».
std::vector<int> twoExercises()
{
    std::vector<int> draws = FirstExercise;
    draws.insert(draws.end(), SecondExercise.begin(), SecondExercise.end());
    return draws;
}

// The window's own focus, which holds even while another window of the
// machine is active, as when tests run side by side under Wine.
QString focusName(const FormFixture& f)
{
    return f.form->focusWidget() ? f.form->focusWidget()->objectName() : QString();
}

} // namespace

Q_DECLARE_METATYPE(QList<Step>)

void KeyboardTest::focusAndKeys_data()
{
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("edit1");
    QTest::addColumn<QString>("score");
    QTest::addColumn<int>("siteRequests");

    // A whole exercise: type, Tab to «Проверить», Space, Space on «Ещё», type.
    QTest::newRow("exercise") << QList<Step>{typed("2"), key(Qt::Key_Tab), key(Qt::Key_Space),
                                             key(Qt::Key_Space), typed("7")}
                              << "Edit1" << "7" << "0 из 1" << 0;
    QTest::newRow("judged check: on to «Ещё»")
        << QList<Step>{typed("2"), key(Qt::Key_Tab), key(Qt::Key_Space)} << "Button2" << "2" << "0 из 1" << 0;
    QTest::newRow("ignored check: stays")
        << QList<Step>{key(Qt::Key_Tab), key(Qt::Key_Space)} << "Button1" << "" << "0" << 0;
    QTest::newRow("second Space does not open the site")
        << QList<Step>{typed("2"), key(Qt::Key_Tab), key(Qt::Key_Space), key(Qt::Key_Space), key(Qt::Key_Space)}
        << "Edit1" << " " << "0 из 1" << 0;
    // Panel switches: the shown panel's first control takes the keys.
    QTest::newRow("about and back") << QList<Step>{typed("7"), menu("N2"), typed("5"), menu("N1")}
                                    << "Edit1" << "7" << "0" << 0;
    QTest::newRow("about takes the greeting box") << QList<Step>{typed("7"), menu("N2")} << "Memo4" << "7"
                                                  << "0" << 0;
    QTest::newRow("hidden site button stays dead")
        << QList<Step>{menu("N2"), key(Qt::Key_Tab), menu("N1"), key(Qt::Key_Space)} << "Edit1" << " " << "0"
        << 0;
    QTest::newRow("back from the about panel, then an exercise")
        << QList<Step>{menu("N2"), menu("N1"), typed("2"), key(Qt::Key_Tab), key(Qt::Key_Return)} << "Button2"
        << "2" << "0 из 1" << 0;
}

void KeyboardTest::focusAndKeys()
{
    QFETCH(QList<Step>, steps);
    QFETCH(QString, focus);
    QFETCH(QString, edit1);
    QFETCH(QString, score);
    QFETCH(int, siteRequests);

    FormFixture f(twoExercises());
    f.child("Edit1")->setFocus();
    run(f, steps);
    QCOMPARE(focusName(f), focus);
    QVERIFY(f.form->focusWidget()->isVisible());
    QCOMPARE(f.text("Edit1"), edit1);
    QCOMPARE(f.text("Label3"), score);
    QCOMPARE(f.shell.requests.size(), siteRequests);
}

void KeyboardTest::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

void KeyboardTest::enterPressesTheFocusedButton()
{
    QFETCH(int, key);
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    FormFixture f(twoExercises());
    f.type("Edit1", "2");
    f.type("Edit2", "4");

    QTest::keyClick(f.child("Button1"), Qt::Key(key), modifiers); // «Проверить»
    QCOMPARE(f.text("Label3"), QString("1 из 1"));
    QCOMPARE(focusName(f), QString("Button2"));

    QTest::keyClick(f.child("Button2"), Qt::Key(key), modifiers); // «Ещё»
    QCOMPARE(f.text("Edit1"), QString());
    QVERIFY(f.child("Button1")->isEnabled());

    QTest::keyClick(f.child("Button3"), Qt::Key(key), modifiers); // «Помощь»
    QCOMPARE(f.shell.requests.size(), 2);

    f.clickMenu("N2");
    QTest::keyClick(f.child("Button10"), Qt::Key(key), modifiers); // the site button
    QCOMPARE(f.shell.requests.size(), 4);
}

// No button is a default one: Enter in a field changes nothing, and Enter in
// a box is a line break.
void KeyboardTest::enterInAFieldDoesNothing()
{
    FormFixture f(FirstExercise);
    f.type("Edit1", "2");
    f.type("Edit2", "4");
    QTest::keyClick(f.child("Edit2"), Qt::Key_Return);
    QTest::keyClick(f.child("Edit1"), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(f.text("Label3"), QString("0"));
    QVERIFY(f.child("Button1")->isEnabled());
    QCOMPARE(f.shell.requests.size(), 0);

    auto* memo = f.child<QPlainTextEdit>("Memo1");
    memo->setFocus();
    QTest::keyClicks(memo, "a");
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, "b");
    QCOMPARE(memo->toPlainText(), QString("a\nb"));
}

// Alt and the arrows reach the menu, and Enter chooses its item.
void KeyboardTest::menuFromTheKeyboard()
{
    FormFixture f(FirstExercise);
    f.child("Edit1")->setFocus();
    QTest::keyClick(f.form, Qt::Key_Alt);
    auto* bar = f.form->menuBar();
    QVERIFY(bar->activeAction());
    QTest::keyClick(bar, Qt::Key_Right);
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(bar->activeAction()->objectName(), QString("N2"));
    QTest::keyClick(bar, Qt::Key_Return);
    QCoreApplication::processEvents();
    QVERIFY(f.child("Panel4")->isVisible());
    QCOMPARE(focusName(f), QString("Memo4"));
}

void KeyboardTest::assistiveNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QString>("description");

    QTest::newRow("Image1") << "Image1" << int(QAccessible::Graphic) << "Фигурная скобка системы" << "";
    QTest::newRow("Label1") << "Label1" << int(QAccessible::StaticText) << "3x+5y = 26" << "";
    QTest::newRow("Edit1") << "Edit1" << int(QAccessible::EditableText) << "Х=" << "";
    QTest::newRow("Edit2") << "Edit2" << int(QAccessible::EditableText) << "Y=" << "";
    QTest::newRow("Label3") << "Label3" << int(QAccessible::StaticText) << "0" << "Счёт";
    QTest::newRow("Button1") << "Button1" << int(QAccessible::Button) << "Проверить" << "";
    QTest::newRow("Memo1") << "Memo1" << int(QAccessible::EditableText) << "Ответ тренажёра" << "";
    QTest::newRow("Image4") << "Image4" << int(QAccessible::Graphic) << "Фотография автора" << "";
    QTest::newRow("Memo4") << "Memo4" << int(QAccessible::EditableText) << "Приветствие автора" << "";
    QTest::newRow("Memo2") << "Memo2" << int(QAccessible::EditableText) << "О программе" << "";
}

void KeyboardTest::assistiveNames()
{
    QFETCH(QString, name);
    QFETCH(int, role);
    QFETCH(QString, accessibleName);
    QFETCH(QString, description);

    FormFixture f(FirstExercise);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f.child(name.toLatin1().constData()));
    QVERIFY(a);
    QCOMPARE(int(a->role()), role);
    QCOMPARE(a->text(QAccessible::Name), accessibleName);
    QCOMPARE(a->text(QAccessible::Description), description);
}

// A screen reader speaks the description of the control that takes the
// focus: «Ещё» carries the remark and the score after each judged check.
void KeyboardTest::verdictIsToldWithTheNextButton()
{
    FormFixture f(FirstExercise);
    f.type("Edit1", "2");
    f.type("Edit2", "4");
    f.click("Button1");
    QCOMPARE(focusName(f), QString("Button2"));
    QCOMPARE(QAccessible::queryAccessibleInterface(f.child("Button2"))->text(QAccessible::Description),
             f.text("Memo1") + " " + f.text("Label3"));
    QVERIFY(f.text("Label3").endsWith("1 из 1"));
}

GUI_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
