// A small X application for the adapter tests: a line edit holding a selected text, owning
// PRIMARY with it, or nothing, or CLIPBOARD, or leaving PRIMARY to whoever holds it. Prints "ready"
// once its window is shown.
//   plumcrest_selection_holder TEXT (--own-primary | --no-primary | --own-clipboard | --leave-primary)

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s TEXT (--own-primary | --no-primary | --own-clipboard | --leave-primary)\n", argv[0]);
        return 2;
    }
    const QString text = QString::fromUtf8(argv[1]);
    const bool ownPrimary = std::strcmp(argv[2], "--own-primary") == 0;
    const bool ownClipboard = std::strcmp(argv[2], "--own-clipboard") == 0;
    const bool leavePrimary = std::strcmp(argv[2], "--leave-primary") == 0;

    QLineEdit field;
    field.setText(QStringLiteral("before ") + text + QStringLiteral(" after"));
    field.setWindowTitle(QStringLiteral("selection holder"));
    field.resize(400, 40);
    field.show();
    field.activateWindow();
    field.setFocus();
    field.setSelection(static_cast<int>(QStringLiteral("before ").size()), static_cast<int>(text.size()));

    QTimer::singleShot(0, [&] {
        if (ownPrimary) {
            QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
        } else if (!leavePrimary) {
            QGuiApplication::clipboard()->clear(QClipboard::Selection);
        }
        if (ownClipboard) {
            QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
        }
        std::printf("ready\n");
        std::fflush(stdout);
    });
    return application.exec();
}
