// Browse.com: shows a character-printer text file page by page. Usage: Browse.com FILE
#include "platform/system/ExternalProgram.h"
#include "platform/textview/TextViewer.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Browse"));
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2) {
        fprintf(stderr, "Usage: Browse.com FILE\n");
        return 2;
    }
    TextViewer viewer;
    viewer.resize(800, 600);
    // The result can be dropped: a file that cannot be read still gets a window, which shows the
    // reason.
    viewer.Open(arguments.at(1));
    // A variable that is unset or not a number reads as 0, which is then compared like any other
    // style.
    if (qEnvironmentVariableIntValue(WindowStyleVariable) == vbMaximizedFocus)
        viewer.showMaximized();
    else
        viewer.show();
    return QApplication::exec();
}
