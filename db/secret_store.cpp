#include "db/secret_store.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QScopeGuard>
#include <QTimer>

namespace db {

std::u16string ReadSecret(const std::u16string& service, const std::u16string& key,
                          std::chrono::milliseconds time_limit) {
  // Under KDE, QtKeychain would look in a KWallet folder of its own and miss what secret-tool stored. The
  // name of the desktop is the only way to steer its choice.
  constexpr char kDesktop[] = "XDG_CURRENT_DESKTOP";
  const QByteArray desktop = qgetenv(kDesktop);
  if (!desktop.isEmpty()) qputenv(kDesktop, "GNOME");
  const auto restore = qScopeGuard([&] {
    if (!desktop.isEmpty()) qputenv(kDesktop, desktop);
  });

  std::u16string secret;
  QEventLoop waiting;
  auto* job = new QKeychain::ReadPasswordJob(QString::fromStdU16String(service));  // deletes itself when done
  job->setKey(QString::fromStdU16String(key));
  QObject::connect(job, &QKeychain::Job::finished, &waiting, [&] {
    if (job->error() == QKeychain::NoError) secret = job->textData().toStdU16String();
    waiting.quit();
  });
  QTimer::singleShot(time_limit, &waiting, &QEventLoop::quit);
  job->start();
  waiting.exec(QEventLoop::ExcludeUserInputEvents);
  return secret;
}

}  // namespace db
