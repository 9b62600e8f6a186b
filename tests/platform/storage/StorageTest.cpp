// Area: platform
#include <gmock/gmock.h>

#include <latch>
#include <thread>

#include "platform/storage/Database.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/Md5.h"
#include "platform/storage/TemporaryDirectory.h"

namespace lair::storage {
namespace {

using namespace std::string_literals;

TEST(KeyValueStore, AKilledProcessLosesNothing) {
    const TemporaryDirectory folder;
    // Stays open until the end of the test, so the copy below is taken before its destructor can
    // write anything.
    KeyValueStore running(folder / "a/store");
    running.setInteger("count", -7);
    running.setBool("gm", true);
    // The s suffix keeps all three bytes; a plain literal would end at the NUL.
    running.setString("text", "a\0b"s);
    running.setString("gone", "x");
    running.remove("gone");
    // What a kill leaves behind: the files as they are, without any closing.
    std::filesystem::copy(folder / "a", folder / "b");

    const KeyValueStore next(folder / "b/store");
    EXPECT_EQ(next.getInteger("count"), -7);
    EXPECT_TRUE(next.getBool("gm"));
    EXPECT_EQ(next.getString("text"), "a\0b"s);
    // A text asked for as an integer gives the fallback of the caller, 5, not a converted number.
    EXPECT_EQ(next.getInteger("text", 5), 5);
    EXPECT_FALSE(next.contains("gone"));
}

TEST(KeyValueStore, AnUnreadableFileIsSetAside) {
    const TemporaryDirectory folder;
    const std::string rubbish(500, 'x');
    writeFile(folder / "store", rubbish);
    // The store is a temporary that closes at the end of the statement. The next line therefore
    // reads the value back from disk through a new store.
    KeyValueStore(folder / "store").setInteger("n", 1);
    EXPECT_EQ(KeyValueStore(folder / "store").getInteger("n"), 1);
    // The bytes that could not be read are kept whole under another name, so that starting afresh
    // destroys nothing.
    EXPECT_EQ(readFile(folder / "store.damaged-1"), rubbish);
}

// Both clients open a store that does not exist yet, so creating it is part of the race. The
// rounds repeat this in a new folder, since a single try may miss the bad interleaving.
TEST(KeyValueStore, TwoClientsMayCreateOneStoreAtOnce) {
    for (int round = 0; round < 20; ++round) {
        const TemporaryDirectory folder;
        std::latch ready(2);
        const auto client = [&](const char* key) {
            // Holds each thread until the other has arrived, so that the two constructors start as
            // close together as possible.
            ready.arrive_and_wait();
            try {
                KeyValueStore(folder / "store").setInteger(key, round);
            } catch (const DatabaseError& error) {
                ADD_FAILURE() << key << ": " << error.what();
            }
        };
        std::thread first(client, "first");
        std::thread second(client, "second");
        // Both threads must end before the checks, and before the latch and folder they hold by
        // reference go away.
        first.join();
        second.join();
        const KeyValueStore after(folder / "store");
        EXPECT_EQ(after.getInteger("first"), round);
        EXPECT_EQ(after.getInteger("second"), round);
        // A store half made by one client must not be taken for a damaged one by the other and
        // moved aside.
        EXPECT_FALSE(std::filesystem::exists(folder / "store.damaged-1"));
    }
}

TEST(Database, AFailedTransactionKeepsNothing) {
    auto database = Database::inMemory();
    database.execute("CREATE TABLE t (name TEXT UNIQUE)");
    // The second insert breaks the UNIQUE rule. The exception leaves the transaction, which must
    // then undo the first insert too, so the query below finds no row.
    const auto addTwice = [&] {
        // The text is bound as a value and never becomes part of the SQL. Otherwise the table
        // would be gone and the query below would throw.
        for (int i = 0; i < 2; ++i) database.run("INSERT INTO t VALUES (?)", "'); DROP TABLE t; --");
    };
    EXPECT_THROW(database.transaction(addTwice), DatabaseError);
    EXPECT_FALSE(database.query("SELECT * FROM t").step());
}

// Preparing takes one statement and nothing more. An empty text or a lone comment holds none, and
// a second statement would be dropped silently if it were not refused. Blanks or a newline after
// the closing semicolon are allowed, as the last two queries show.
TEST(Database, AStatementIsExactlyOne) {
    auto database = Database::inMemory();
    database.execute("CREATE TABLE t (name TEXT)");
    for (const char* sql : {"", " -- nothing", "INSERT INTO t VALUES ('a'); DROP TABLE t"}) {
        EXPECT_THROW(database.prepare(sql), DatabaseError) << sql;
    }
    database.run("INSERT INTO t VALUES (?);\n", "b");
    auto rows = database.query("SELECT name FROM t; ");
    ASSERT_TRUE(rows.step());
    EXPECT_EQ(rows.text(0), "b");
}

// A cell gives each stored value back as it went in, whatever its type, and reads as another type as SQLite converts.
TEST(Database, ACellGivesBackEveryTypeAsStored) {
    auto database = Database::inMemory();
    // The column has no declared type, so SQLite stores the values as they are bound. A declared
    // type could convert them on the way in and spoil the comparison.
    database.execute("CREATE TABLE t (v)");
    // Holds a NUL and a byte that is not valid UTF-8, to show that neither text nor blob is cut or
    // checked.
    const std::string bytes = "a\0b\xff"s;
    // One statement runs seven times with no reset in sight. SQLite refuses to bind to a statement
    // that has been stepped and not reset, so the class has to see to that itself.
    auto add = database.prepare("INSERT INTO t VALUES (?)");
    add.bind(INT64_MIN).step();
    add.bind(INT64_MAX).step();
    add.bind(-0.5).step();
    add.bind(std::string_view(bytes)).step();
    add.bind(Blob{bytes}).step();
    add.bind(nullptr).step();
    // An empty blob has to stay a blob. SQLite binds NULL when a blob comes with a null pointer,
    // which would make this row equal to the one before.
    add.bind(Blob{""}).step();
    using Type = Statement::Type;
    // What one stored value must give for each way of reading it.
    struct Case {
        Type type;
        Int integer;
        double real;
        std::string text;
    };
    // In the order of the inserts above. INT64_MAX reads as 0x1p63 because a double has 53 bits of
    // precision and rounds 2^63 - 1 up. As integers, -0.5 is cut to 0 and text that does not start
    // with a number gives 0.
    const std::vector<Case> cases{
        {Type::Integer, INT64_MIN, -0x1p63, "-9223372036854775808"},
        {Type::Integer, INT64_MAX, 0x1p63, "9223372036854775807"},
        {Type::Real, 0, -0.5, "-0.5"},
        {Type::Text, 0, 0, bytes},
        {Type::Blob, 0, 0, bytes},
        {Type::Null, 0, 0, ""},
        {Type::Blob, 0, 0, ""},
    };
    // The rowid grows with each insert here, so ordering by it pairs every row with its case.
    auto rows = database.query("SELECT v FROM t ORDER BY rowid");
    for (const Case& expected : cases) {
        ASSERT_TRUE(rows.step());
        const Statement::Cell cell = rows.cell(0);
        EXPECT_EQ(cell.type(), expected.type) << expected.text;
        EXPECT_EQ(rows.cell(0).text(), expected.text);
        EXPECT_EQ(rows.cell(0).integer(), expected.integer) << expected.text;
        EXPECT_EQ(rows.cell(0).real(), expected.real) << expected.text;
        // Asked again after the text, integer and real conversions. SQLite leaves its column type
        // undefined once a value has been converted, so the cell must not change its answer.
        EXPECT_EQ(cell.type(), rows.type(0));

        // Reading straight into a member converts alike, and leaves the member alone for a NULL.
        const bool isNull = expected.type == Type::Null;
        // These starting values differ from every expected one, so a member left untouched can be
        // told from one that was set. For NULL the cell reads as 0, but the member keeps its 1.
        Int integer = 1;
        double real = 1;
        std::string text = "kept";
        EXPECT_EQ(rows.readUnlessNull(0, integer), !isNull);
        EXPECT_EQ(rows.readUnlessNull(0, real), !isNull);
        EXPECT_EQ(rows.readUnlessNull(0, text), !isNull);
        EXPECT_EQ(integer, isNull ? 1 : expected.integer) << expected.text;
        EXPECT_EQ(real, isNull ? 1 : expected.real) << expected.text;
        EXPECT_EQ(text, isNull ? "kept" : expected.text);
    }
    EXPECT_FALSE(rows.step());
}

// Each cell of a row is found in its own column, whichever part of a query gave the row, and still once a change of
// the schema has given the statement another column.
TEST(Database, EachCellIsReadFromItsOwnColumn) {
    auto database = Database::inMemory();
    database.execute("CREATE TABLE t (a, b, c, d); INSERT INTO t VALUES (1, 'one', NULL, 2.5)");
    // Asks for the column count on every call, because it can change between steps. The word null
    // marks a cell that readUnlessNull left alone.
    const auto cellsOf = [](const Statement& rows) {
        std::vector<std::string> cells;
        for (int column = 0; column < rows.columnCount(); ++column) {
            std::string text = "null";
            rows.readUnlessNull(column, text);
            cells.push_back(text);
        }
        return cells;
    };
    // The second half returns the columns in reverse, so the type in a column changes from row to
    // row. Ordering by the first column puts the row with 1 before the one with 2.5.
    auto both = database.prepare("SELECT * FROM t UNION ALL SELECT d, c, b, a FROM t ORDER BY 1");
    ASSERT_TRUE(both.step());
    EXPECT_THAT(cellsOf(both), testing::ElementsAre("1", "one", "null", "2.5"));
    ASSERT_TRUE(both.step());
    EXPECT_THAT(cellsOf(both), testing::ElementsAre("2.5", "null", "one", "1"));
    EXPECT_EQ(both.cell(3).integer(), 1);
    EXPECT_FALSE(both.step());

    // Prepared while the table has four columns. SQLite prepares a statement again when it steps
    // after a schema change, so the last check expects five; a column count remembered from before
    // would lose the new one.
    auto whole = database.prepare("SELECT * FROM t");
    ASSERT_TRUE(whole.step());
    EXPECT_THAT(cellsOf(whole), testing::ElementsAre("1", "one", "null", "2.5"));
    // Ends the first run, so that the table is not being read while it is altered and the next
    // step starts from the first row.
    whole.reset();
    database.execute("ALTER TABLE t ADD COLUMN e DEFAULT 'new'");
    ASSERT_TRUE(whole.step());
    EXPECT_THAT(cellsOf(whole), testing::ElementsAre("1", "one", "null", "2.5", "new"));
}

// Values of every size, and a text that SQLite grows as it builds it, come back whole, with several threads at work.
TEST(Database, ValuesOfEverySizeComeBackWhole) {
    // Runs on three threads at once. Each call opens its own in-memory database, so the threads
    // share no data of the test, just whatever the library keeps for the whole process.
    const auto check = [] {
        auto database = Database::inMemory();
        database.execute("CREATE TABLE t (v)");
        // Neighbouring sizes such as 24 and 25 or 4087 to 4089 catch an error of one byte, and 1
        // << 20 is a full mebibyte.
        const std::vector<std::size_t> sizes{1, 24, 25, 56, 57, 4087, 4088, 4089, 70000, 1 << 20};
        for (const std::size_t size : sizes) {
            // The letter depends on the size: 24 gives y and 25 gives z. Bytes left over from a
            // neighbouring value would show. The temporary string lives until run returns.
            database.run("INSERT INTO t VALUES (?)", Blob{std::string(size, static_cast<char>('a' + size % 26))});
        }
        auto rows = database.query("SELECT v FROM t ORDER BY rowid");
        for (const std::size_t size : sizes) {
            ASSERT_TRUE(rows.step());
            EXPECT_EQ(rows.text(0), std::string(size, static_cast<char>('a' + size % 26)));
        }

        std::string expected;
        // Builds 1,2,3 and so on up to 5000: 18893 digits and 4999 commas, 23892 bytes in all.
        for (int i = 1; i <= 5000; ++i) expected += (i > 1 ? "," : "") + std::to_string(i);
        auto joined = database.query(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
            "SELECT group_concat(i, ',') FROM n");
        ASSERT_TRUE(joined.step());
        EXPECT_EQ(joined.text(0), expected);
    };
    std::thread first(check);
    std::thread second(check);
    check();
    first.join();
    second.join();
}

// Bytes that a URI would take for its own syntax stay part of the name, and a missing file is no new empty one.
TEST(Database, AReadOnlyFileIsFoundByItsExactName) {
    const TemporaryDirectory folder;
    // Read as a URI, %25 would turn into a percent sign, the question mark would start a query and
    // the hash a fragment. The lone % is not even a valid escape.
    for (const char* name : {"plain.db", "50%25 a?b=c#d.db", "%"}) {
        const auto file = folder / name;
        Database(file, Database::Mode::ReadWrite).execute("CREATE TABLE t (v); INSERT INTO t VALUES (7)");
        // The Database is a temporary that is gone after this line, yet rows is stepped below. A
        // statement must therefore keep its connection usable for as long as it lives.
        auto rows = Database(file, Database::Mode::ReadOnly).query("SELECT v FROM t");
        ASSERT_TRUE(rows.step()) << name;
        EXPECT_EQ(rows.integer(0), 7);
    }
    // This is the name above cut off at the question mark. It must be neither found nor created,
    // as the next check confirms.
    EXPECT_THROW(Database(folder / "50%25 a", Database::Mode::ReadOnly), DatabaseError);
    EXPECT_FALSE(std::filesystem::exists(folder / "50%25 a"));
}

TEST(Files, DownloadsShadowPackagedFiles) {
    const TemporaryDirectory folder;
    Files files(folder / "writable", folder / "packaged");
    writeFile(folder / "packaged/res/a", "packaged");
    files.write("res/a", "downloaded");
    files.write("res/b", "");
    // A relative search path is looked up in the packaged folder. That is why the read below gives
    // the packaged text although res/a exists in the writable folder too.
    files.addSearchPath("res");
    EXPECT_EQ(files.read("a"), "packaged");

    // Placed in front, the writable folder now wins, while findPackaged still returns the shipped
    // file.
    files.addSearchPath(files.writableDirectory() / "res", Files::Place::Front);
    EXPECT_EQ(files.read("a"), "downloaded");
    EXPECT_EQ(files.findPackaged("a"), folder / "packaged/res/a");
    // The source resolves to the very file that the copy writes to. Opening it for writing first
    // would empty it; the digest below shows that the content survived.
    EXPECT_TRUE(files.copy("a", "res/a")) << "onto itself";
    EXPECT_EQ(md5OfFile(*files.find("a")), md5("downloaded"));
    EXPECT_EQ(md5OfFile(*files.find("b")), "d41d8cd98f00b204e9800998ecf8427e");

    writeFile(folder / "packaged/res/sub/c", "");
    EXPECT_FALSE(files.find("sub")) << "a directory is no file";
    EXPECT_TRUE(files.directoryExists("sub"));
    EXPECT_TRUE(files.directoryExists("sub/"));
    EXPECT_FALSE(files.directoryExists("sub/c"));
    // An absolute path is returned as it is, without going through the search paths.
    EXPECT_EQ(files.find(folder / "packaged/res/sub/c"), folder / "packaged/res/sub/c");
    EXPECT_FALSE(files.find("missing"));
    EXPECT_FALSE(readFile(folder / "packaged/res/sub"));
    // A missing file gives no value, while the empty file b gives an empty string. Callers can
    // tell the two apart.
    EXPECT_FALSE(files.read("missing"));
    EXPECT_EQ(files.read("b"), "");
}

// The misses have to come before the files are written: a lookup that remembered them for good
// would go on hiding a file that was downloaded later.
TEST(Files, FindsWhatAppearsInTheWritableDirectoryAfterALookupMissed) {
    const TemporaryDirectory folder;
    Files files(folder / "writable", folder / "packaged");
    writeFile(folder / "packaged/res/a", "packaged");
    std::filesystem::create_symlink(folder / "packaged/res/a", folder / "packaged/res/link");
    std::filesystem::create_directory_symlink(folder / "packaged/res", folder / "packaged/res/folder");
    // The writable folder comes first, so each lookup asks there before it falls back to the
    // shipped files.
    files.setSearchPaths({files.writableDirectory() / "res", "res"});
    EXPECT_FALSE(files.find("b"));
    EXPECT_FALSE(files.find("missing/b")) << "in a folder that is nowhere";

    writeFile(files.writableDirectory() / "res/b", "downloaded");
    EXPECT_EQ(files.read("b"), "downloaded") << "written behind the back of the lookups, as a download is";
    EXPECT_EQ(files.read("link"), "packaged");
    EXPECT_TRUE(files.directoryExists("folder"));
    EXPECT_FALSE(files.find("folder"));
    EXPECT_EQ(files.read("folder/a"), "packaged") << "below a linked folder, which a listing cannot tell apart";
    EXPECT_FALSE(files.find("a/b")) << "below a file";

    // The target lies in a folder that earlier lookups have already searched. If they kept a
    // listing of it, this write has to bring that up to date.
    files.write(folder / "packaged/res/c", "");
    EXPECT_TRUE(files.find("c")) << "written through the files, even into a shipped folder";
}

// MD5 adds at least nine bytes, a marker and a length of eight. So 55 bytes fill one block of 64
// exactly, 56 need a second, and 64 need one for the padding alone.
TEST(Md5, GivesTheKnownDigests) {
    // Across the lengths where the padding takes one block or two.
    const std::pair<std::string, std::string> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
        {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
    };
    for (const auto& [bytes, digest] : cases) EXPECT_EQ(md5(bytes), digest) << bytes.size() << " bytes";
}

// Decides which names may be joined to a root. Refused are names for the root itself, absolute
// paths, any .. step even where it would stay inside, backslashes and NULs. Doubled slashes are
// folded, and two dots within a longer name, as in a..png, are harmless.
TEST(Files, NamesFromOutsideStayInside) {
    const TemporaryDirectory folder;
    const Path root = folder / "root";
    createDirectories(root);
    // Leads from the root to the folder around it, so out/x looks like a path inside but ends up
    // outside.
    std::filesystem::create_directory_symlink(folder.path(), root / "out");
    // The target does not exist yet. Writing through the link would create a file outside the
    // root, so it is not enough to check links that resolve.
    std::filesystem::create_symlink(folder / "missing", root / "dangling");
    for (const std::string& name :
         {""s, "."s, "/etc/passwd"s, "../x"s, "a/../b"s, "a\\b"s, "a\0b"s, "out/x"s, "dangling"s, "dangling/x"s}) {
        EXPECT_EQ(pathInside(root, name), std::nullopt) << name;
    }
    EXPECT_EQ(pathInside(root, "res//ui//a..png"), root / "res/ui/a..png");
}

}  // namespace
}  // namespace lair::storage
