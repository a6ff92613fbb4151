#include "platform_shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// Catches what the desktop would be asked to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public slots:
    void open(const QUrl& url) { opened << url; }

public:
    QList<QUrl> opened;
};

class DesktopShellTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void openGoesToTheDefaultHandler();
    void programGetsTheParametersAsOneArgument_data();
    void programGetsTheParametersAsOneArgument();

private:
    QTemporaryDir bin_;
    QByteArray path_ = qgetenv("PATH");
};

void DesktopShellTest::init()
{
    qputenv("PATH", path_);
}

void DesktopShellTest::openGoesToTheDefaultHandler()
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    shell::PlatformShell().OpenSiteDefault(0, "https://example.org");
    QDesktopServices::unsetUrlHandler("https");
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl("https://example.org")});
}

void DesktopShellTest::programGetsTheParametersAsOneArgument_data()
{
    QTest::addColumn<QString>("parameters");
    QTest::newRow("address") << "https://example.org";
    QTest::newRow("shell words") << "https://example.org/$(touch pwned); echo `touch pwned` | touch pwned";
    QTest::newRow("spaces and quotes") << "a b 'c' \"d\"";
}

void DesktopShellTest::programGetsTheParametersAsOneArgument()
{
    QFETCH(QString, parameters);
    QVERIFY(bin_.isValid());
    const QString record = bin_.filePath("arguments");
    QFile::remove(record);
    QFile program(bin_.filePath("iexplore"));
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"" + record.toUtf8() + "\"\n");
    program.close();
    program.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("PATH", bin_.path().toUtf8() + ":" + path_);

    const QString workDir = QDir::currentPath();
    shell::PlatformShell().OpenSiteExplorer(0, parameters.toStdString());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
    QFile written(record);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(written.readAll()), "1\n" + parameters + "\n");
    QVERIFY(!QFile::exists(QDir(workDir).filePath("pwned")));
}

QTEST_MAIN(DesktopShellTest)
#include "desktop_shell_test.moc"
