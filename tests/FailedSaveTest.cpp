#include "PdfTools.h"
#include "QtTestMain.h"
#include "ShownWindows.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <optional>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>

using namespace tutarix;
using test::PdfTools;
using test::ShownWindows;

namespace {

// Why the system takes no more of a receipt.
enum class Cause {
    // A file system with only `room` bytes left, as a full disk has.
    FullFileSystem,
    // A file size limit of `room` bytes on the process, as a quota sets: every write past it is
    // refused.
    FileSizeLimit,
};

// A small tmpfs mounted at a folder of its own, unmounted again when it goes.
class SmallFileSystem {
public:
    explicit SmallFileSystem(const char* size) {
        const QByteArray options = QByteArray("size=") + size;
        m_mounted = m_point.isValid() &&
                    ::mount("tutarix-test", QFile::encodeName(m_point.path()).constData(), "tmpfs",
                            MS_NOSUID | MS_NODEV, options.constData()) == 0;
        if (!m_mounted)
            m_failure =
                "no tmpfs could be mounted: " + QString::fromLocal8Bit(std::strerror(errno));
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;
    ~SmallFileSystem() {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_point.path()).constData(), MNT_DETACH);
    }

    // Why it could not be mounted; empty where it was.
    const QString& failure() const { return m_failure; }

    QString path() const { return m_point.path(); }

    // Fills it with a file of its own until only `room` bytes are left; false where it could not.
    bool leave(qint64 room) const {
        struct statvfs state {};
        if (::statvfs(QFile::encodeName(path()).constData(), &state) != 0)
            return false;
        const qint64 free = qint64(state.f_bavail) * qint64(state.f_frsize);
        QFile filler(m_point.filePath("filler"));
        return free >= room && filler.open(QIODevice::WriteOnly) &&
               filler.write(QByteArray(free - room, 'x')) == free - room && filler.flush();
    }

private:
    QTemporaryDir m_point;
    bool m_mounted = false;
    QString m_failure;
};

// The process's file size limit at `bytes` while it lives, and the signal that the system sends
// at a write past it ignored, so that the write fails (with EFBIG) instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &m_signal);
        getrlimit(RLIMIT_FSIZE, &m_limit);
        struct rlimit lowered = m_limit;
        lowered.rlim_cur = bytes;
        m_set = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        sigaction(SIGXFSZ, &m_signal, nullptr);
    }

    bool set() const { return m_set; }

private:
    struct sigaction m_signal {};
    struct rlimit m_limit {};
    bool m_set = false;
};

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                  QDir::System);
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

Q_DECLARE_METATYPE(Cause)

// A receipt saved with Ctrl+S where the system takes only part of it: the error box tells why,
// and the folder stays as it was, an older receipt of that name byte for byte and no part of the
// new one anywhere.
class FailedSaveTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ShownWindows> windows;
    // Whether this process has mounts of its own, which no other process sees and which go with
    // it, however it ends; why not, where not.
    bool ownMounts = false;
    QString noMounts;

    AmountEdit* tlPrice() { return windows->field(Field::TlPrice); }

    // Mounts a small file system of `size` into `small`; where none can be, says why not.
    QString mount(std::optional<SmallFileSystem>& small, const char* size) {
        if (!ownMounts)
            return "a small file system needs mounts of this process's own, which need root: " +
                   noMounts;
        small.emplace(size);
        return small->failure();
    }

    // Types `amount` into the TL price and saves the receipt with Ctrl+S as `path`.
    void save(const char* amount, const QString& path) {
        windows->main.receiptDialogs().choosePdfPath = [path] {
            return path;
        };
        tlPrice()->selectAll();
        QTest::keyClicks(tlPrice(), amount);
        QTest::keyClick(tlPrice(), Qt::Key_S, Qt::ControlModifier);
    }

private slots:
    // The mounts of the small file systems are this process's own: unshared from every other
    // process's and private, so that one left behind by a crash goes with the process. This
    // needs root; without it, the cases of a full file system are skipped.
    void initTestCase() {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            noMounts = QString::fromLocal8Bit(std::strerror(errno));
        else
            ownMounts = true;
    }

    void init() {
        QVERIFY(ShownWindows::reopen(windows));
        windows->main.receiptDialogs().now = [] {
            return QDateTime(QDate(2005, 3, 14), QTime(9, 5));
        };
    }

    void cleanup() { windows.reset(); }

    void aFailedSaveLeavesTheFolderAsItWas_data() {
        QTest::addColumn<Cause>("cause");
        QTest::addColumn<qint64>("room");
        QTest::addColumn<bool>("older");
        QTest::newRow("4 KB left on the file system, over an older receipt")
            << Cause::FullFileSystem << qint64(4096) << true;
        QTest::newRow("4 KB left on the file system, a new name")
            << Cause::FullFileSystem << qint64(4096) << false;
        QTest::newRow("nothing left on the file system, over an older receipt")
            << Cause::FullFileSystem << qint64(0) << true;
        QTest::newRow("every write refused, over an older receipt")
            << Cause::FileSizeLimit << qint64(0) << true;
        QTest::newRow("every write refused, a new name")
            << Cause::FileSizeLimit << qint64(0) << false;
        QTest::newRow("writes refused past 4 KB, over an older receipt")
            << Cause::FileSizeLimit << qint64(4096) << true;
    }

    void aFailedSaveLeavesTheFolderAsItWas() {
        QFETCH(Cause, cause);
        QFETCH(qint64, room);
        QFETCH(bool, older);

        QTemporaryDir roomy;
        std::optional<SmallFileSystem> small;
        if (cause == Cause::FullFileSystem) {
            if (const QString why = mount(small, "64k"); !why.isEmpty())
                QSKIP(qPrintable(why));
        }
        const QString folder = small ? small->path() : roomy.path();
        const QString path = folder + "/makbuz.pdf";

        QByteArray before;
        if (older) {
            save("1500000", path);
            QVERIFY2(windows->reported.isEmpty(), qPrintable(windows->reported.join('\n')));
            before = Contents(path);
            QVERIFY(PdfTools::text(path).contains("(1.500.000 TL)"));
        }
        if (small)
            QVERIFY(small->leave(room));
        const QStringList entries = Entries(folder);

        {
            std::optional<FileSizeLimit> limit;
            if (cause == Cause::FileSizeLimit) {
                limit.emplace(rlim_t(room));
                QVERIFY(limit->set());
            }
            save("2500000", path);
        }

        const QString reason = qt_error_string(cause == Cause::FullFileSystem ? ENOSPC : EFBIG);
        QCOMPARE(windows->reported, QStringList{"example.com (Tutarix) | Makbuz kaydedilemedi: " +
                                                path + " (" + reason + ")"});
        QCOMPARE(Entries(folder), entries);
        if (older)
            QVERIFY(Contents(path) == before);
    }

    // The same small file system takes a receipt where it has room for it, in place of the
    // older one.
    void theSmallFileSystemTakesAReceiptThatFits() {
        std::optional<SmallFileSystem> small;
        if (const QString why = mount(small, "64k"); !why.isEmpty())
            QSKIP(qPrintable(why));
        const QString path = small->path() + "/makbuz.pdf";
        save("1500000", path);
        QVERIFY(small->leave(32 * 1024));
        save("2500000", path);
        QVERIFY2(windows->reported.isEmpty(), qPrintable(windows->reported.join('\n')));
        QVERIFY(PdfTools::text(path).contains("(2.500.000 TL)"));
        QCOMPARE(Entries(small->path()), QStringList({"filler", "makbuz.pdf"}));
    }
};

TUTARIX_QTEST_MAIN(FailedSaveTest)
#include "FailedSaveTest.moc"
