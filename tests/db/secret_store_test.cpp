/*
 * Checks that reading a secret gives up after its time limit, with an empty result, when the
 * session bus accepts a connection but never replies.
 */
#include "db/secret_store.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <QCoreApplication>

#include "tests/support/files.h"
#include "tests/support/process.h"

// What a real keyring gives is tested with the whole program, in tests/app.
namespace db {
namespace {

TEST(SecretStore, GivesUpOnASessionThatNeverAnswers) {
  const support::TempFolder folder;
  support::Child session([&] {
    sockaddr_un address = {.sun_family = AF_UNIX, .sun_path = {}};
    const std::string path = folder / "bus";
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    const int mute = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Nothing calls accept, so a client can connect and then waits in vain. Status 2 marks a
    // failed set-up, apart from 1 for a secret that was not empty.
    if (::bind(mute, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(mute, 8) != 0) {
      return 2;
    }
    ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + path).c_str(), 1);

    int argc = 0;
    const QCoreApplication application(argc, nullptr);
    return ReadSecret(u"Quelvari", u"strClaveBiblioteca", std::chrono::milliseconds(200)).empty() ? 0 : 1;
  });
  EXPECT_EQ(session.Wait(), 0);
}

}  // namespace
}  // namespace db
