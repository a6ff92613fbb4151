#include "form_fixture.h"
#include "gui_main.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

// What happens when the pupil misbehaves. (A desktop without any browser is
// tried by the end-to-end test, on a real display.)
class FaultsTest : public QObject {
    Q_OBJECT

private slots:
    void aMillionCharacterPasteIsJustWrong();
};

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
