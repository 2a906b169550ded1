#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillory PRO"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quillory by Atty. Corvane"));
    window.show();
    return app.exec();
}
