#include "app_setup.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void prepareApplication(QApplication& app)
{
    // The desktop entry the window belongs to: its app id on Wayland, and how
    // docks and task bars find its name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TRAINER_APP_ID));

    // The form asks for the face it was designed with; where that is missing
    // these free faces have the Cyrillic letters and similar widths.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});

    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}
