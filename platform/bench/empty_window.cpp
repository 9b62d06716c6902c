// The yardstick of the programs' start-up in scripts/bench: an empty Qt main
// window, started and measured the same way. With --text it holds one line
// of text in a layout, so that its start-up includes loading the fonts,
// which every window with a caption or a label needs before it is shown.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(640, 480);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        auto* label = new QLabel(QStringLiteral("Programm zur Bemessung"), &window);
        label->setWordWrap(true);
        window.setCentralWidget(label);
    }
    window.show();
    return app.exec();
}
