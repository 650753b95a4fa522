// Leaks of our own, planted on the paths the leak suppressions are about: an
// object of ours made while a Qt Multimedia signal is being sent, and a reply
// from the X server that our code asks for and never frees. Each test leaks on
// purpose; CTest passes it only when LeakSanitizer, with the project's
// suppressions, still reports the leak.
#include <QGuiApplication>
#include <QMediaPlayer>
#include <QObject>
#include <QUrl>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

namespace {

class OursMadeInAMediaSignal : public QObject {};

QObject* g_kept = nullptr;

void MakeOursInAMediaSignal()
{
    g_kept = new OursMadeInAMediaSignal;
    g_kept = nullptr; // the only pointer is lost: a leak
}

// Eight replies of 32 bytes. xcb allocates a reply in whichever thread reads
// it off the connection, here Qt's X event thread: the stack shows no frame of
// ours, and a pattern naming a frame of that stack would hide our leak too.
void AskTheXServerAndForgetTheReply(xcb_connection_t* connection)
{
    for (int i = 0; i < 8; ++i) {
        xcb_get_input_focus_reply_t* reply =
            xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
        ASSERT_NE(reply, nullptr);
        // free(reply) left out on purpose
    }
}

TEST(PlantedLeaks, AnObjectOfOursMadeInAMediaSignal)
{
    QMediaPlayer player;
    bool sent = false;
    QObject::connect(&player, &QMediaPlayer::sourceChanged, [&] {
        MakeOursInAMediaSignal();
        sent = true;
    });
    player.setSource(QUrl::fromLocalFile(QStringLiteral("/nonexistent/planted.mp4")));
    EXPECT_TRUE(sent);
}

TEST(PlantedLeaks, AnXReplyOurCodeNeverFrees)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_NE(x11, nullptr);
    AskTheXServerAndForgetTheReply(x11->connection());
}

} // namespace
