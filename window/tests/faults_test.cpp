#include "desktop_shell.h"
#include "form_fixture.h"
#include "gui_main.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTemporaryDir>

// What happens around the program when the desktop or the pupil misbehaves.
class FaultsTest : public QObject {
    Q_OBJECT

private slots:
    void noBrowserAtAll_data();
    void noBrowserAtAll();
    void aMillionCharacterPasteIsJustWrong();
};

void FaultsTest::noBrowserAtAll_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<int>("requests");
    QTest::newRow("help button") << "Button3" << 2;
    QTest::newRow("site menu item") << "N4" << 1;
}

void FaultsTest::noBrowserAtAll()
{
    QFETCH(QString, trigger);
    QFETCH(int, requests);

    // No handler of https addresses and no "iexplore": nothing is on the path.
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir empty;
    qputenv("PATH", empty.path().toUtf8());
    shell::DesktopShell desktop;
    FormFixture f(FirstExercise);
    f.shell.next = &desktop;

    if (trigger.startsWith('N'))
        f.clickMenu(trigger);
    else
        f.click(trigger.toLatin1().constData());
    qputenv("PATH", path);

    QCOMPARE(static_cast<int>(f.shell.requests.size()), requests);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QWidgetList shown;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            shown << w;
    }
    QCOMPARE(shown, QWidgetList{f.form.get()}); // no message of any kind

    // Still a trainer: an answer is checked as ever.
    f.type("Edit1", "2");
    f.type("Edit2", "4");
    f.click("Button1");
    QCOMPARE(f.text("Label3"), QString("1 из 1"));
}

void FaultsTest::aMillionCharacterPasteIsJustWrong()
{
    std::vector<int> draws = FirstExercise;
    draws.insert(draws.end(), SecondExercise.begin(), SecondExercise.end());
    FormFixture f(draws);
    QGuiApplication::clipboard()->setText(QString(1'000'000, '2'));
    auto* x = f.child<QLineEdit>("Edit1");
    QTest::mouseClick(x, Qt::LeftButton);
    QTest::keyClick(x, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(x->text(), QString(x->maxLength(), '2')); // the field keeps what it can hold
    f.type("Edit2", "4");
    f.click("Button1");
    QCOMPARE(f.text("Memo1"), QString("Не всё сразу"));
    QCOMPARE(f.text("Label3"), QString("0 из 1"));

    // The window goes on answering at once.
    f.click("Button2");
    QCOMPARE(x->text(), QString());
    QCOMPARE(f.text("Label1"), QString("2x-4y = 0"));
}

GUI_TEST_MAIN(FaultsTest)
#include "faults_test.moc"
