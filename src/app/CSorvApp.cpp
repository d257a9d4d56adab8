#include "app/CSorvApp.h"

#include "app/CSorvDlg.h"
#include "platform/DataPaths.h"

#include <QApplication>
#include <QLocale>
#include <clocale>

int CSorvApp::run(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Aquavox"));
    // QApplication adopts the desktop's locale; numbers on the wire, in the database and in the
    // boxes always read and print as "40.000".
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());

    CSorvDlg window(platform::databasePath());
    window.show();
    return app.exec();
}
