/*
 * Checks what the shell asks of the desktop when it opens a site, without starting a real browser.
 * The default request is caught inside Qt by a URL handler. The explorer request is caught by
 * small scripts on a PATH of their own, which write their name and arguments to a file the test
 * waits for. PATH belongs to the whole process, so init() puts the first value back before each
 * test.
 */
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
    void explorerRequestFindsThisDesktopsBrowser_data();
    void explorerRequestFindsThisDesktopsBrowser();

private:
    // A program on a PATH of its own that records its name and arguments.
    QString record(const QString& name);

    QTemporaryDir bin_;
    // Read when the object is built, before a test has replaced PATH.
    QByteArray path_ = qgetenv("PATH");
};

QString DesktopShellTest::record(const QString& name)
{
    // The same path whatever the script's name, so a caller can wait on one file.
    QString record = bin_.filePath("arguments");
    QFile program(bin_.filePath(name));
    if (!program.open(QIODevice::WriteOnly))
        return {};
    // The record is written under a temporary name and then moved, so a waiting test can't find it
    // half written. mv is called by its full path because PATH holds only the scripts' directory
    // by then. The lines are the name, the number of arguments, then each argument.
    program.write("#!/bin/sh\nprintf '%s\\n' \"${0##*/}\" \"$#\" \"$@\" > \"$0.tmp\" && /bin/mv \"$0.tmp\" \""
                  + record.toUtf8() + "\"\n");
    program.close();
    program.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return record;
}

void DesktopShellTest::init()
{
    qputenv("PATH", path_);
}

void DesktopShellTest::openGoesToTheDefaultHandler()
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    shell::PlatformShell().OpenSiteDefault(0, "https://example.org");
    // Removed before the comparison, which returns at once on failure and would leave Qt with a
    // handler that no longer exists.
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
    const QString recorded = record("x-www-browser");
    // A record left by the row before would end the wait at once with old contents.
    QFile::remove(recorded);
    qputenv("PATH", bin_.path().toUtf8());

    const QString workDir = QDir::currentPath();
    shell::PlatformShell().OpenSiteExplorer(0, parameters.toStdString());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(recorded), 10000);
    QFile written(recorded);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(written.readAll()), "x-www-browser\n1\n" + parameters + "\n");
    QVERIFY(!QFile::exists(QDir(workDir).filePath("pwned")));
}

// Debian's name for the web browser where the system has one, else the
// desktop's opener of addresses.
void DesktopShellTest::explorerRequestFindsThisDesktopsBrowser_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("started");
    QTest::newRow("both") << QStringList{"x-www-browser", "xdg-open"} << "x-www-browser";
    QTest::newRow("only the opener") << QStringList{"xdg-open"} << "xdg-open";
}

void DesktopShellTest::explorerRequestFindsThisDesktopsBrowser()
{
    QFETCH(QStringList, installed);
    QFETCH(QString, started);
    QTemporaryDir fresh;
    // `fresh` takes the old directory and deletes it on return, so programs installed for an
    // earlier row can't be found in this one.
    bin_.swap(fresh);
    QString recorded;
    for (const QString& name : installed)
        recorded = record(name);
    qputenv("PATH", bin_.path().toUtf8());

    shell::PlatformShell().OpenSiteExplorer(0, "https://example.org");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(recorded), 10000);
    QFile written(recorded);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(written.readAll()), started + "\n1\nhttps://example.org\n");
}

QTEST_MAIN(DesktopShellTest)
#include "desktop_shell_test.moc"
