// Baseline for the start-up benchmark: a bare Qt main window of the size the
// program opens with, shown and left the same way.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>

#include <cstdlib>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    const double dpi = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->logicalDotsPerInch() : 96.0;
    window.resize(int(9390 * dpi / 1440), int(6790 * dpi / 1440));
    // "--text": the same window with one label, so fonts get loaded as in any real window.
    if (argc > 1 && QByteArray(argv[1]) == "--text")
        window.setCentralWidget(new QLabel(QStringLiteral("Quantity:")));
    window.show();
    QTimer::singleShot(0, [] { std::_Exit(0); });
    return QApplication::exec();
}
