// Choosing the server on the command line, keeping the choice without its password, and copying
// a desk's file to an empty server database.
#include "base/failure.h"
#include "base/settings.h"
#include "store/connection.h"
#include "store/guests.h"
#include "store/literals.h"
#include "store/privacy.h"
#include "store/serverchoice.h"
#include "store/statements.h"
#include "store/stays.h"
#include "tests/common/servertestsupport.h"
#include "tests/common/testsupport.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

using namespace corvanna;
using namespace corvanna::test;

using Database = StartOptions::Database;
Q_DECLARE_METATYPE(StartOptions::Database)

class TestServerChoice : public QObject {
    Q_OBJECT
private slots:
    void options_data();
    void options();
    void passwordIsNeverKept_data();
    void passwordIsNeverKept();
    void choiceIsKeptInTheSettings();
    void copyKeepsEveryRowAndId();
    void copyRefusesATableWithRows();
    void failedCopyLeavesNothing();
};

void TestServerChoice::options_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Database>("database");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("copyTo");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("ignored");
    const QString url = "postgresql://desk@db:5432/hotel";
    QTest::newRow("none") << QStringList{} << Database::AsSaved << ""
                          << ""
                          << "" << QStringList{};
    QTest::newRow("server") << QStringList{"--server", url} << Database::Server << url << ""
                            << "" << QStringList{};
    QTest::newRow("local") << QStringList{"--local"} << Database::Local << ""
                           << ""
                           << "" << QStringList{};
    QTest::newRow("copy") << QStringList{"--copy-to-server", "host=db dbname=hotel"}
                          << Database::AsSaved << ""
                          << "host=db dbname=hotel"
                          << "" << QStringList{};
    QTest::newRow("server without target")
        << QStringList{"--server"} << Database::Server << ""
        << ""
        << "--server needs a server: a postgresql:// URL or key=value connection string"
        << QStringList{};
    QTest::newRow("a file is no server")
        << QStringList{"--server", "/tmp/x.mdb"} << Database::Server << "/tmp/x.mdb"
        << ""
        << "not a server: /tmp/x.mdb" << QStringList{};
    QTest::newRow("unknown option") << QStringList{"--serve", url} << Database::AsSaved << ""
                                    << ""
                                    << "" << QStringList{"--serve", url};
    QTest::newRow("a file from Open with")
        << QStringList{"/home/desk/Reservations 2026-12-01.csv"} << Database::AsSaved << ""
        << ""
        << "" << QStringList{"/home/desk/Reservations 2026-12-01.csv"};
    QTest::newRow("beside the program's own")
        << QStringList{"-x", "--local", "list.csv"} << Database::Local << ""
        << ""
        << "" << QStringList{"-x", "list.csv"};
}

void TestServerChoice::options() {
    QFETCH(QStringList, arguments);
    QFETCH(Database, database);
    QFETCH(QString, server);
    QFETCH(QString, copyTo);
    QFETCH(QString, error);
    QFETCH(QStringList, ignored);
    const StartOptions o = parseStartOptions(arguments);
    QCOMPARE(o.error, error);
    QCOMPARE(o.database, database);
    QCOMPARE(o.server, server);
    QCOMPARE(o.copyToServer, copyTo);
    QCOMPARE(o.ignored, ignored);
}

void TestServerChoice::passwordIsNeverKept_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("kept");
    QTest::newRow("uri") << "postgresql://desk:s3cret@db.hotel:5433/hotel"
                         << "user='desk' dbname='hotel' host='db.hotel' port='5433'";
    QTest::newRow("key=value, quotes in values") << "host=db password='it\\'s' dbname='o\\'hare'"
                                                 << "dbname='o\\'hare' host='db'";
    QTest::newRow("multi-host standby")
        << "postgresql://desk:pw@a:5432,b:5433/hotel?target_session_attrs=read-write"
        << "user='desk' dbname='hotel' host='a,b' port='5432,5433' "
           "target_session_attrs='read-write'";
}

void TestServerChoice::passwordIsNeverKept() {
    QFETCH(QString, target);
    QFETCH(QString, kept);
    QCOMPARE(withoutPassword(target), kept);
    QVERIFY(!failureOf([&] { withoutPassword("postgresql://["); }).isEmpty());
}

void TestServerChoice::choiceIsKeptInTheSettings() {
    QSettings raw(QSettings::NativeFormat, QSettings::UserScope, "Pellworth", QString());
    raw.clear();
    raw.sync();
    SettingsStore settings;
    QCOMPARE(applyDatabaseChoice(parseStartOptions({}), settings), QString());
    const QString url = "postgresql://desk:pw@db/hotel";
    // This run opens what was given, password and all; the settings keep no password.
    QCOMPARE(applyDatabaseChoice(parseStartOptions({"--server", url}), settings), url);
    raw.sync();
    QCOMPARE(raw.value("Corvanna/Server").toString(),
             QStringLiteral("user='desk' dbname='hotel' host='db'"));
    QCOMPARE(applyDatabaseChoice(parseStartOptions({}), settings),
             QStringLiteral("user='desk' dbname='hotel' host='db'"));
    QCOMPARE(applyDatabaseChoice(parseStartOptions({"--local"}), settings), QString());
    QCOMPARE(applyDatabaseChoice(parseStartOptions({}), settings), QString());
}

namespace {
// A desk's file: ids 1 to 4 and 8; 5 and 7 were handed out and deleted again.
QString deskFile(const QTemporaryDir& dir) {
    const QString path = dir.filePath("desk.mdb");
    createDatabase(path);
    const QStringList names = {"Tab\there", "Line\nbreak\r\n", "Back\\slash \\N", "O'Brien",
                               "Doomed"};
    for (const QString& name : names) {
        GuestValues v = sampleGuest(name, QDate(2024, 2, 28), QDate(2024, 3, 1));
        v.address = name;
        execOn(path, translateDates(statements::insert(v)));
    }
    execOn(path, "delete from tblRooms where id = 5; insert into tblRooms (id, GuestName) values "
                 "(7, 'Gone'); delete from tblRooms where id = 7;"
                 "insert into tblRooms (GuestName) values (null);"
                 "insert into tblInventory values ('Room', 'Double', 3), ('Wing', 'Royal', 0);"
                 // Guest 2 checked in to unit 3, with the log that undoes it.
                 "insert into tblUnits values (3, 'Garden Wing', 'Wing', 'Royal', null, 1);"
                 "insert into tblStays (ReservationId, Status, CancelReason, CheckedInAt, "
                 "CheckedOutAt) values (2, 'in house', 'none', '2024-02-28T12:00:00.000Z', null);"
                 "insert into tblStayUnits values (2, 3, '2024-02-28', '2024-03-01');"
                 "insert into tblStayEvents values (4, 2, '2024-02-28T12:00:00.000Z', 'desk', "
                 "'check-in', '|none||');"
                 // O'Brien's profile, as booker of reservation 4, and the cards' rule on.
                 "insert into tblGuests (id, Name, Phone, BirthDate, NameKey, PhoneKey) values "
                 "(6, 'O''Brien', '555', '1970-01-02', 'o''brien', '555');"
                 "insert into tblStayGuests values (4, 6, 'booker', 0);"
                 "update tblPrivacyRules set Enabled = 1 where Rule = 'cards';");
    return path;
}
} // namespace

void TestServerChoice::copyKeepsEveryRowAndId() {
    QTemporaryDir dir;
    const QString file = deskFile(dir);
    ServerDatabase db("copy");
    QCOMPARE(copyToServer(file, db.url()), qint64(5));
    const QString rows = "select string_agg(id || '|' || coalesce(GuestName, '<null>') || '|' || "
                         "coalesce(Address, '<null>') || '|' || coalesce(CheckInDate::text, '') "
                         "|| '|' || coalesce(NoOfRooms::text, ''), ';' order by id) from tblRooms";
    QCOMPARE(db.value(rows),
             QStringLiteral("1|Tab\there|Tab\there|2024-02-28|1;2|Line\nbreak\r\n|Line\nbreak\r\n|"
                            "2024-02-28|1;3|Back\\slash \\N|Back\\slash \\N|2024-02-28|1;4|O'Brien|"
                            "O'Brien|2024-02-28|1;8|<null>|<null>||"));
    QCOMPARE(db.value("select string_agg(Kind || '|' || Type || '|' || Units, ';' "
                      "order by Kind, Type) from tblInventory"),
             QStringLiteral("Room|Double|3;Wing|Royal|0"));
    // The next reservation on the server gets an id the file never handed out.
    Connection c("copy");
    c.open(db.url());
    c.execute(statements::insert(sampleGuest("Next", QDate(2024, 3, 1), QDate(2024, 3, 2))));
    QCOMPARE(db.value("select max(id) from tblRooms"), QStringLiteral("9"));
    // The stay came along: checked in, on its unit, and its check-in can be undone.
    const Stay stay = readStay(c, 2);
    QCOMPARE(stay.status, StayStatus::InHouse);
    QCOMPARE(stay.checkedInAt, QDateTime(QDate(2024, 2, 28), QTime(12, 0), QTimeZone::utc()));
    QCOMPARE(stay.spans, (std::vector<UnitSpan>{{3, QDate(2024, 2, 28), QDate(2024, 3, 1)}}));
    undoLast(c, 2);
    QCOMPARE(readStay(c, 2).status, StayStatus::Expected);
    QCOMPARE(addUnit(c, {0, "12", "Room", "Double", {}, true}), qint64(4));
    // The guests came along, with the desk's rules.
    const std::vector<Guest> ofFour = readStayGuests(c, 4);
    QCOMPARE(ofFour.size(), size_t(1));
    QCOMPARE(ofFour[0].id, qint64(6));
    QCOMPARE(ofFour[0].birthDate, QDate(1970, 1, 2));
    QVERIFY(readPrivacyRules(c).cardsOn);
    Guest next;
    next.name = "Next";
    QCOMPARE(addGuest(c, next), qint64(7));
}

void TestServerChoice::copyRefusesATableWithRows() {
    QTemporaryDir dir;
    const QString file = deskFile(dir);
    ServerDatabase db("refuse");
    QCOMPARE(copyToServer(file, db.url()), qint64(5));
    QCOMPARE(failureOf([&] { copyToServer(file, db.url()); }),
             QStringLiteral("The server's tblRooms already holds 5 reservations; nothing was "
                            "copied."));
    QCOMPARE(db.value("select count(*) from tblRooms"), QStringLiteral("5"));
    // An inventory alone is in the way too.
    db.exec("delete from tblRooms");
    QCOMPARE(failureOf([&] { copyToServer(file, db.url()); }),
             QStringLiteral("The server's tblInventory already holds 2 entries; nothing was "
                            "copied."));
    QCOMPARE(db.value("select count(*) from tblRooms"), QStringLiteral("0"));
}

void TestServerChoice::failedCopyLeavesNothing() {
    QTemporaryDir dir;
    const QString file = deskFile(dir);
    // A row the server cannot take (a date the file's checks would refuse, written past them).
    execOn(file, "pragma ignore_check_constraints = on; "
                 "insert into tblRooms (GuestName, CheckInDate) values ('Bad', '2024-02-30')");
    ServerDatabase db("failed");
    QCOMPARE(failureOf([&] { copyToServer(file, db.url()); }),
             QStringLiteral("date/time field value out of range: \"2024-02-30\""));
    QCOMPARE(db.value("select (select count(*) from tblRooms) + "
                      "(select count(*) from tblInventory)"),
             QStringLiteral("0"));
    // Nothing of the failed copy stays in the way of the next one.
    execOn(file, "delete from tblRooms where GuestName = 'Bad'");
    QCOMPARE(copyToServer(file, db.url()), qint64(5));
}

QTEST_GUILESS_MAIN(TestServerChoice)
#include "tst_serverchoice.moc"
