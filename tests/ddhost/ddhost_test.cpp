// The command-line host, run as a subprocess the way a person runs it.
#include <elf.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/component_fixture.h"
#include "tools/ddhost/script.h"

// Tests the ddhost command-line host by starting its binary as a child process with posix_spawn
// and checking its exit code, standard output and standard error, for listing, info, help, show,
// dump, trace and run, wrong input, refused component files, escaping of control bytes, size
// limits and unwritable output. The Ddhost fixture makes a per-process folder in SetUp and deletes
// it in TearDown. run, run_at_terminal and run_in all lead to launch, which prepends the ddhost
// path and the component module, copies the POSIX `environ` array of the test process with given
// overrides, waits with an optional deadline, and reads the output files back into an Outcome.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Result of one ddhost run. exit_code stays -1 when the process could not be started or no
// terminal was available, and out and err are then empty.
struct Outcome {
    int exit_code = -1;
    std::string out, err;
    // Splits `out` at each newline with getline, so "a\nb" and "a\nb\n" both give {"a", "b"}, and
    // a trailing newline adds no empty entry.
    std::vector<std::string> lines() const
    {
        std::vector<std::string> result;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);) result.push_back(line);
        return result;
    }
};

// What every line ddhost prints here consists of: no control, no byte beyond ASCII.
bool is_plain_ascii(char byte)
{
    // Tab, carriage return and DEL (0x7F) are rejected too, and a byte of 0x80 or above fails the
    // range test whether char is signed or unsigned.
    return byte == '\n' || (byte >= 0x20 && byte < 0x7F);
}

// Returns the whole file as raw bytes, or an empty string when the file cannot be opened.
std::string read_file(const fs::path& file)
{
    // Binary mode keeps the bytes exactly as written, which the icon header checks and the exact
    // stderr comparisons rely on.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Where ddhost runs, beyond its arguments: variables set in its environment
// ("TMPDIR=..."), and a limit on the size of each file it writes, in 512-byte
// blocks, beyond which a write fails (SIGXFSZ is ignored).
struct Surroundings {
    // Each entry in NAME=VALUE form; launch drops any inherited variable of the same name, so
    // these always win.
    std::vector<std::string> environment;
    // A nonzero value makes launch wrap ddhost in /bin/sh to apply `ulimit -f`; 128 blocks is 64
    // KiB.
    unsigned file_size_blocks = 0;  // 0: no limit
};

// Fixture whose helpers run the built ddhost on the built component; every helper goes through
// launch.
class Ddhost : public testing::Test {
protected:
    void SetUp() override
    {
        // The pid in the name keeps test processes that share TempDir apart; tests within one
        // process reuse the same name, since SetUp recreates it and TearDown removes it.
        folder_ = fs::path(testing::TempDir()) / ("ddhost_test_" + std::to_string(getpid()));
        fs::create_directories(folder_);
    }
    // Also removes whatever ddhost wrote there, and the FIFO, socket and symlinks that tests
    // create.
    void TearDown() override { fs::remove_all(folder_); }

    // Creates or truncates folder_/name with `text` and returns its path; with the default text it
    // makes an empty file.
    fs::path file(const std::string& name, const std::string& text = "") const
    {
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before the path is returned.
        std::ofstream(folder_ / name, std::ios::binary) << text;
        return folder_ / name;
    }

    // Runs ddhost on the built component with the given arguments and standard input;
    // standard output goes to `output` instead when given, and is not read back.
    // With a time limit, a ddhost still running then is killed and the test fails.
    Outcome run(std::vector<std::string> arguments, const std::string& input = "", const fs::path& output = {},
                std::chrono::seconds limit = {}) const
    {
        // Each call rewrites folder_/stdin with `input`, so earlier standard input never leaks
        // into a later run.
        return launch(std::move(arguments), file("stdin", input), output, limit);
    }

    // Runs ddhost with a terminal for standard input, on which `typed` has been typed.
    Outcome run_at_terminal(std::vector<std::string> arguments, const std::string& typed) const
    {
        // A pseudo-terminal must be opened, granted and unlocked, in that order, before its other
        // side can be opened by name.
        const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
        if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0) {
            ADD_FAILURE() << "no terminal";
            if (terminal >= 0) close(terminal);
            return {};
        }
        // The other side's path is passed to launch, which opens it as ddhost's standard input.
        const fs::path user_side = ptsname(terminal);
        // O_NOCTTY keeps the terminal from becoming the controlling terminal of the test process.
        const int user = open(user_side.c_str(), O_RDWR | O_NOCTTY);  // holds what is typed until ddhost reads it
        Outcome result;
        // The typed bytes are written before ddhost starts, so the terminal's line editing applies
        // to them as if typed; a short write counts as a failure.
        if (user >= 0 && write(terminal, typed.data(), typed.size()) == ssize_t(typed.size()))
            result = launch(std::move(arguments), user_side, {}, {});
        else
            ADD_FAILURE() << "cannot type on the terminal";
        // Both sides are closed only after launch has waited for ddhost to finish.
        if (user >= 0) close(user);
        close(terminal);
        return result;
    }

    // Runs with empty standard input; only the environment and file size limit differ from run.
    Outcome run_in(const Surroundings& surroundings, std::vector<std::string> arguments) const
    {
        return launch(std::move(arguments), file("stdin"), {}, {}, surroundings);
    }

    // Builds ddhost's command line and environment, redirects the three standard streams to files,
    // waits, and collects the result.
    Outcome launch(std::vector<std::string> arguments, const fs::path& in, const fs::path& output,
                   std::chrono::seconds limit, const Surroundings& surroundings = {}) const
    {
        // Every run gets the built module through --component; tests that name another component
        // pass a second --component after this one.
        arguments.insert(arguments.begin(), {DDHOST_PATH, "--component", PELMORA_MODULE_PATH});
        // The shell sets the file size limit, ignores SIGXFSZ so an oversized write fails with an
        // error instead of killing ddhost, and execs "$0" "$@", which are DDHOST_PATH and the
        // remaining arguments; the ignored signal carries over the exec.
        if (surroundings.file_size_blocks != 0)
            arguments.insert(arguments.begin(), {"/bin/sh", "-c",
                                                 "ulimit -f " + std::to_string(surroundings.file_size_blocks) +
                                                     " && trap '' XFSZ && exec \"$0\" \"$@\""});
        // Given variables come first; an inherited one is added only when no given entry sets its
        // name, so TMPDIR=/x given with TMPDIR=/tmp inherited passes only /x.
        std::vector<std::string> environment = surroundings.environment;
        for (char** variable = environ; *variable; ++variable) {
            // The name runs up to the first '=', or is the whole entry when it has none.
            const std::string_view name(*variable, std::strcspn(*variable, "="));
            if (std::none_of(surroundings.environment.begin(), surroundings.environment.end(),
                             [&](const std::string& given) { return given.starts_with(std::string(name) + "="); }))
                environment.push_back(*variable);
        }
        // envp and argv point into the strings of `environment` and `arguments`, so both vectors
        // must stay alive and unchanged until posix_spawn returns.
        std::vector<char*> envp;
        for (std::string& variable : environment) envp.push_back(variable.data());
        envp.push_back(nullptr);
        // stderr, and stdout unless `output` is given, share fixed names in folder_, so each run
        // overwrites the previous run's files.
        const fs::path err = folder_ / "stderr";
        const fs::path out = output.empty() ? folder_ / "stdout" : output;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // These opens happen in the child before exec; O_TRUNC makes each run start with empty
        // output files.
        posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        Outcome result;
        // posix_spawn does no PATH search, so argv[0], DDHOST_PATH or /bin/sh, must be a full
        // path.
        const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        // A failed start returns exit_code -1 with empty out and err.
        if (spawned != 0) {
            ADD_FAILURE() << "cannot start " << argv[0];
            return result;
        }
        int status = 0;
        // A zero limit means waiting as long as ddhost runs.
        if (limit == std::chrono::seconds{}) {
            waitpid(pid, &status, 0);
        } else {
            const auto deadline = std::chrono::steady_clock::now() + limit;
            // WNOHANG returns 0 while the child is still running; polling every 10 ms checks the
            // deadline. A child past the deadline is killed and reaped, so its exit code becomes
            // 128 plus SIGKILL's number.
            while (waitpid(pid, &status, WNOHANG) == 0) {
                if (std::chrono::steady_clock::now() > deadline) {
                    kill(pid, SIGKILL);
                    waitpid(pid, &status, 0);
                    // arguments.back() is the last caller argument, such as the component path in
                    // the loader tests, or the module path when no argument was given.
                    ADD_FAILURE() << arguments.back() << ": still running after " << limit.count() << " s";
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        // A death by signal maps to 128 plus the signal number, as shells report it, so a crash
        // such as SIGBUS never reads as exit 1.
        result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        // A given `output`, such as /dev/full, is not read back, so `out` stays empty.
        if (output.empty()) result.out = read_file(out);
        result.err = read_file(err);
        return result;
    }

    fs::path folder_;
};

// list prints one "kind name" line per item; the per-kind totals sum to 173+91+39+1+21+10+6+1+4+13
// = 359, the expected line count.
TEST_F(Ddhost, ListsTheCatalogueInRegistrationOrder)
{
    const Outcome all = run({"list"});
    ASSERT_EQ(all.exit_code, 0) << all.err;
    const std::vector<std::string> lines = all.lines();
    ASSERT_EQ(lines.size(), 359u);
    EXPECT_EQ(lines.front(), "variable unique_device_type_code");
    EXPECT_EQ(lines[173], "command read_unique_identifier");
    EXPECT_EQ(lines[264], "collection density_output");
    EXPECT_EQ(lines.back(), "array loop_warning_variables");

    const std::map<std::string, std::size_t> totals = {
        {"variable", 173},     {"command", 91},         {"menu", 39},        {"edit-display", 1}, {"method", 21},
        {"unit-relation", 10}, {"refresh-relation", 6}, {"write-as-one", 1}, {"array", 4},        {"collection", 13}};
    std::map<std::string, std::size_t> counted;
    // The kind is the text before the first space; with no space, substr takes the whole line.
    for (const std::string& line : lines) ++counted[line.substr(0, line.find(' '))];
    EXPECT_EQ(counted, totals);

    // --kind filters to one kind, so the count must equal the "method" total above.
    const Outcome methods = run({"list", "--kind", "method"});
    ASSERT_EQ(methods.exit_code, 0) << methods.err;
    ASSERT_EQ(methods.lines().size(), 21u);
    EXPECT_EQ(methods.lines().front(), "method burn_eeprom");
    EXPECT_EQ(methods.lines().back(), "method StopTotalizer");
}

// info prints component properties with null for an absent value and "" for an empty one; each
// expected text is searched as a substring of the output.
TEST_F(Ddhost, InfoTellsNullFromEmptyAndShowsTheVersions)
{
    const fs::path icons = folder_ / "icons";
    // The icons folder does not exist beforehand; the checks below require info to have written
    // both icons into it.
    const Outcome info = run({"info", "--icons", icons.string()});
    ASSERT_EQ(info.exit_code, 0) << info.err;
    for (const char* expected : {
             "  ManufacturerName: \"VANTORELL\"\n",
             "  StdMenuEntry(0): null\n",
             "  StdMenuEntry(1): \"upload_variables\"\n",
             "  StdMenuEntry(6): \"__DDC__status_display\"\n",
             "  StdMenuEntry(7): \"\"\n",
             "  StdMenuEntry(11): \"\"\n",
             "  StdMenuEntry(12): null\n",
             "  ExtMenuEntry(0): null\n",
             "  ExternalHelpFile: \"\"\n",
             "  ServerName: \"Pelmora.dll\"\n",
             "  GetLocalVersion: \" 1.4.138.1\"\n",
             "  FileVersion: 1.4.138.1\n",
             "  ProductVersion: 1.4.0.138\n",
             "  040904B0 FileVersion: \"1.04.0138\"\n",
             "  040904B0 OLESelfRegister: \"\"\n",
             "  Translation: 0409 04B0\n",
             "  library Pelmora 1.0 ",
             "    @ = \"Pelmora.KernelInformation\"\n",
             "DllUnregisterServer (S_OK): registry left as before\n",
         })
        EXPECT_NE(info.out.find(expected), std::string::npos) << expected << "\n" << info.out;
    // Separate from the loop so its failure message stays short.
    EXPECT_NE(info.out.find("(left as passed)"), std::string::npos);

    for (const char* name : {"manufacturer.ico", "device.ico"}) {
        const std::string bytes = read_file(icons / name);
        // At least six bytes so the header and the byte at index 4 exist before they are read.
        ASSERT_GE(bytes.size(), 6u) << name;
        EXPECT_EQ(bytes.substr(0, 4), std::string("\0\0\1\0", 4)) << name;  // icon file header
    }
    EXPECT_EQ(read_file(icons / "device.ico")[4], 2);  // two images
}

// Exit 1 for failures of an item, script, file or component, 2 for a wrong command line, matching
// the exit status text the help test checks.
TEST_F(Ddhost, WrongInputGivesAMessageAndANonZeroExit)
{
    // The second line fails, so its message carries ":2:".
    const fs::path bad_script = file("bad.script", "answer confirm\nanswer perhaps\n");
    const fs::path wide_value = file("wide.script", "answer confirm\nanswer enter R4:1e39\n");
    const fs::path inexact_value = file("inexact.script", "answer enter 9007199254740993\n");
    const struct {
        std::vector<std::string> arguments;
        int exit_code;
        std::string message;
    } cases[] = {
        {{"show", "no_such_item"}, 1, "no item is named \"no_such_item\""},
        {{"trace", "units_code", "--kind", "menu"},
         1,
         "no menu is named \"units_code\" (kind of \"units_code\": variable)"},
        {{"run", "units_code"}, 1, "no method is named \"units_code\""},
        {{"list", "--kind", "gadget"}, 2, "unknown kind \"gadget\""},
        {{"show"}, 2, "show needs more arguments"},
        {{"show", "a", "b"}, 2, "unexpected argument \"b\" for show"},
        {{"list", "--bogus"}, 2, "unknown option \"--bogus\""},
        {{"frobnicate"}, 2, "unknown subcommand \"frobnicate\""},
        {{"run", "auto_zero", "--script", bad_script.string()}, 1, "\"" + bad_script.string() + "\":2: answer takes"},
        {{"run", "auto_zero", "--script", wide_value.string()},
         1,
         "ddhost: bad script: \"" + wide_value.string() + "\":2: bad value \"R4:1e39\": R4 takes a number from"},
        {{"run", "auto_zero", "--script", inexact_value.string()},
         1,
         "ddhost: bad script: \"" + inexact_value.string() +
             "\":1: bad value \"9007199254740993\": no value type holds this integer exactly"},
        {{"run", "auto_zero", "--script", (folder_ / "missing").string()},
         1,
         "cannot read the script \"" + (folder_ / "missing").string() + "\": No such file or directory"},
        {{"run", "auto_zero", "--script", folder_.string()},
         1,
         "cannot read the script \"" + folder_.string() + "\": Is a directory"},
        {{"run", "auto_zero", "--script", ""}, 1, "ddhost: cannot read the script \"\": No such file or directory"},
        {{"list", "--component", "/nonexistent/Pelmora.so"},
         1,
         "cannot load the component \"/nonexistent/Pelmora.so\": No such file or directory"},
        {{"list", "--component", ""}, 1, "cannot load the component: the path is empty"},
    };
    // Only a substring of stderr is checked, so cases may omit the "ddhost: " prefix.
    for (const auto& c : cases) {
        const Outcome result = run(c.arguments);
        EXPECT_EQ(result.exit_code, c.exit_code) << c.arguments.front() << ": " << result.err;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
}

// The loader maps the segments that the file's headers name: a copy cut
// short died of SIGBUS, and a FIFO kept ddhost waiting for a writer.
TEST_F(Ddhost, RefusesAComponentFileTheLoaderCannotTake)
{
    // The real module's ELF header and program headers are read as 64-bit structures; the
    // assertions make sure the copies below read whole entries and that a section header table
    // exists to be cut off.
    const std::string module = read_file(PELMORA_MODULE_PATH);
    Elf64_Ehdr header;
    ASSERT_GE(module.size(), sizeof header);
    std::memcpy(&header, module.data(), sizeof header);
    ASSERT_EQ(header.e_phentsize, sizeof(Elf64_Phdr));
    ASSERT_NE(header.e_shoff, 0u);
    std::vector<Elf64_Phdr> segments(header.e_phnum);
    // The program header table is copied from the file at e_phoff, in file order, so index i here
    // is the segment number ddhost reports.
    std::memcpy(segments.data(), module.data() + header.e_phoff, segments.size() * sizeof(Elf64_Phdr));
    // The first segment that a copy of `size` bytes leaves unfinished.
    const auto segment_outside = [&](std::uint64_t size) {
        std::size_t i = 0;
        while (i < segments.size() && segments[i].p_offset + segments[i].p_filesz <= size) ++i;
        return "its segment " + std::to_string(i) + " lies outside the file";
    };
    // The largest loaded segment, to cut in two and to move past the end.
    const auto largest = std::max_element(segments.begin(), segments.end(), [](const auto& a, const auto& b) {
        return (a.p_type == PT_LOAD ? a.p_filesz : 0) < (b.p_type == PT_LOAD ? b.p_filesz : 0);
    });
    ASSERT_EQ(largest->p_type, PT_LOAD);
    // More than one page, so the halfway cut lies past the first-page case and strictly inside the
    // segment.
    ASSERT_GT(largest->p_filesz, 0x1000u);
    // For a segment at 0x1000 with 0x8000 bytes in the file, the cut is at 0x5000.
    const std::size_t half_segment = largest->p_offset + largest->p_filesz / 2;
    // Returns a copy of the module after `change` edits its ELF header and the largest segment's
    // program header; memcpy in and out avoids reading misaligned structures from the string's
    // bytes.
    const auto patched = [&](auto change) {
        std::string bytes = module;
        Elf64_Ehdr h;
        Elf64_Phdr p;
        // The largest segment's header lies at e_phoff plus its index times the entry size.
        const std::size_t at = header.e_phoff + std::size_t(largest - segments.begin()) * sizeof p;
        std::memcpy(&h, bytes.data(), sizeof h);
        std::memcpy(&p, bytes.data() + at, sizeof p);
        change(h, p);
        std::memcpy(bytes.data(), &h, sizeof h);
        std::memcpy(bytes.data() + at, &p, sizeof p);
        return bytes;
    };

    // Files that exist but are no regular file: a FIFO, a folder, and a bound Unix socket.
    const fs::path fifo = folder_ / "fifo", socket_path = folder_ / "socket", folder = folder_ / "folder";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(folder);
    const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listening, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must also hold the terminating NUL, so the path must be strictly shorter.
    ASSERT_LT(socket_path.string().size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, socket_path.c_str());
    ASSERT_EQ(bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    const struct {
        fs::path path;
        std::string reason;
    } cases[] = {
        {file("first_page.so", module.substr(0, 4096)), segment_outside(4096)},
        {file("half_segment.so", module.substr(0, half_segment)), segment_outside(half_segment)},
        {file("no_last_byte.so", module.substr(0, module.size() - 1)),
         "its section header table lies outside the file"},
        {file("wrapping_segment.so",
              patched([](Elf64_Ehdr&, Elf64_Phdr& p) { p.p_offset = ~std::uint64_t{0} - 0xFFF; })),
         "its segment " + std::to_string(largest - segments.begin()) + " lies outside the file"},
        {file("headers_past_end.so", patched([&](Elf64_Ehdr& h, Elf64_Phdr&) { h.e_phoff = module.size() - 8; })),
         "its program header table lies outside the file"},
        {file("32-bit.so", patched([](Elf64_Ehdr& h, Elf64_Phdr&) { h.e_ident[EI_CLASS] = ELFCLASS32; })),
         "not a 64-bit ELF file"},
        {file("big-endian.so", patched([](Elf64_Ehdr& h, Elf64_Phdr&) { h.e_ident[EI_DATA] = ELFDATA2MSB; })),
         "not a little-endian ELF file"},
        {file("empty.so"), "not an ELF file"},
        {file("text.so", "this is no module\n"), "not an ELF file"},
        {fifo, "not a regular file"},
        {folder, "not a regular file"},
        {socket_path, "not a regular file"},
        {"/dev/null", "not a regular file"},
    };
    // The 30 s limit turns a hang, such as waiting on the FIFO, into a failed test; stderr must
    // match exactly and stdout stay empty.
    for (const auto& c : cases) {
        const Outcome result = run({"list", "--component", c.path.string()}, "", {}, std::chrono::seconds(30));
        EXPECT_EQ(result.exit_code, 1) << c.path;
        EXPECT_EQ(result.err, "ddhost: cannot load the component \"" + c.path.string() + "\": " + c.reason + "\n");
        EXPECT_EQ(result.out, "") << c.path;
    }
    // The socket file itself goes with folder_ in TearDown.
    close(listening);
}

TEST_F(Ddhost, EverySubcommandHasItsHelp)
{
    const Outcome overview = run({"--help"});
    ASSERT_EQ(overview.exit_code, 0) << overview.err;
    // With no arguments ddhost still gets --component, so this checks the missing subcommand
    // alone.
    const Outcome bare = run({});  // only the component
    EXPECT_EQ(bare.exit_code, 2);
    EXPECT_EQ(bare.err, "ddhost: no subcommand given\nTry 'ddhost --help'.\n");

    const struct {
        const char* name;
        std::string synopsis;
        std::string option_row;
    } cases[] = {
        {"info", "info [--icons DIR]", "  --icons DIR       also write the two icons"},
        {"list", "list [--kind KIND]",
         "  --kind KIND       only the items of one kind: variable, command, menu, edit-display,\n"
         "                    method, unit-relation"},
        {"show", "show NAME [--kind KIND] [--json] [--set VARIABLE=VALUE]...",
         "  --json            print the object as JSON"},
        {"dump", "dump [--json] [--set VARIABLE=VALUE]...", "  --json            print JSON\n"},
        {"trace", "trace NAME [--kind KIND] [--set VARIABLE=VALUE]...", "  --kind KIND       the kind of the item"},
        {"run", "run METHOD [--script FILE] [--set VARIABLE=VALUE]... [--trace]",
         "  --script FILE     read the script from FILE"},
    };
    for (const auto& c : cases) {
        // The general help lists each synopsis on its own line after "  ddhost ".
        EXPECT_NE(overview.out.find("  ddhost " + c.synopsis + "\n"), std::string::npos) << overview.out;
        for (const char* help : {"--help", "-h"}) {
            const Outcome result = run({c.name, help});
            EXPECT_EQ(result.exit_code, 0) << c.name << ": " << result.err;
            // rfind with position 0 returns 0 only when the text is a prefix, so each help must
            // start with its usage line.
            EXPECT_EQ(result.out.rfind("usage: ddhost " + c.synopsis + " [--component PATH]\n\n", 0), 0u) << result.out;
            for (const std::string& row :
                 {c.option_row, std::string("  --component PATH  the component module to load")})
                EXPECT_NE(result.out.find(row), std::string::npos) << row << "\n" << result.out;
            // Every subcommand's help ends with the same --help row and exit status legend.
            EXPECT_TRUE(result.out.ends_with(
                "  --help            this text\n\n"
                "Exit status: 0 done, 1 a failure (component, item, script, build, or a failed write of\n"
                "standard output), 2 a wrong command line.\n"))
                << result.out;
        }
    }
}

TEST_F(Ddhost, ShowPrintsTheBuiltItem)
{
    // Without --kind the name alone is enough when it is unique.
    const Outcome flags = run({"show", "flag_assignment"});
    ASSERT_EQ(flags.exit_code, 0) << flags.err;
    std::size_t entries = 0;
    // Each search starts one past the last match, so each occurrence is counted once.
    for (std::size_t at = flags.out.find("Enumeration("); at != std::string::npos;
         at = flags.out.find("Enumeration(", at + 1))
        ++entries;
    EXPECT_EQ(entries, 3u) << flags.out;

    const Outcome json = run({"show", "flag_assignment", "--kind", "variable", "--json"});
    ASSERT_EQ(json.exit_code, 0) << json.err;
    EXPECT_EQ(json.out.front(), '{');
    EXPECT_NE(json.out.find("\"$\""), std::string::npos);
}

TEST_F(Ddhost, JsonOutputsParseAsJson)
{
    using Json = nlohmann::ordered_json;
    // ordered_json keeps the keys in the order ddhost wrote them, so begin() is the first key
    // printed.
    const Outcome show = run({"show", "units_code", "--json"});
    ASSERT_EQ(show.exit_code, 0) << show.err;
    const Json variable = Json::parse(show.out);
    ASSERT_TRUE(variable.is_object());
    EXPECT_EQ(variable.begin().key(), "$");
    EXPECT_EQ(variable["Type"]["EnumUpperBound"], 253);
    EXPECT_EQ(variable["Class"]["Flag(12)"], true);
    EXPECT_EQ(variable["Type"]["Enumeration(1)"]["Description"], "inH2O|fr|inH20|kt|.b.inH2O.e.");

    // dump prints one object per item, the same 359 items as list.
    const Outcome dump = run({"dump", "--json"});
    ASSERT_EQ(dump.exit_code, 0) << dump.err;
    const Json items = Json::parse(dump.out);
    ASSERT_TRUE(items.is_array());
    ASSERT_EQ(items.size(), 359u);
    for (const Json& item : items) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : item.items()) keys.push_back(key);
        // The keys must come in exactly this order, and every build must report S_OK.
        EXPECT_EQ(keys, (std::vector<std::string>{"kind", "name", "status", "item"})) << item.dump();
        EXPECT_EQ(item["status"], "S_OK") << item["name"];
        EXPECT_TRUE(item["item"].is_object()) << item["name"];
    }
    EXPECT_EQ(items.front()["name"], "unique_device_type_code");
    EXPECT_EQ(items.back()["kind"], "array");
}

TEST_F(Ddhost, TraceListsTheCallsOfOneBuild)
{
    // trace prints each call made while building one item, one per line, starting with the item
    // object's type get.
    const Outcome trace = run({"trace", "units_code"});
    ASSERT_EQ(trace.exit_code, 0) << trace.err;
    const std::vector<std::string> lines = trace.lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().rfind("DDVariable#", 0), 0u) << lines.front();
    EXPECT_NE(lines.front().find(".Type get -> "), std::string::npos) << lines.front();
    std::size_t entries = 0;
    for (const std::string& line : lines)
        if (line.find(".Enumeration(") != std::string::npos && line.find(" set ") != std::string::npos) ++entries;
    EXPECT_EQ(entries, 174u);
}

TEST_F(Ddhost, SetGivesVariablesTheirValuesBeforeTheBuild)
{
    // dynamic_variables takes its third element from tertiary_variable_code's current value.
    const struct {
        std::string value;
        std::string collection;
    } cases[] = {{"2", "gross_total"}, {"I2:3", "net_total"}, {"4", "reverse_total"}};
    // Each value of tertiary_variable_code, given untyped or as I2, must select a different
    // collection for the third element.
    for (const auto& c : cases) {
        const Outcome shown = run({"show", "dynamic_variables", "--set", "fourth_variable_code=5", "--set",
                                   "tertiary_variable_code=" + c.value});
        ASSERT_EQ(shown.exit_code, 0) << shown.err;
        // The collection must appear after "[2]: " and before "[3]: "; a missing collection gives
        // npos, which is not below `fourth` unless "[3]: " is missing too.
        const std::size_t third = shown.out.find("    [2]: "), fourth = shown.out.find("    [3]: ");
        const std::size_t reference = shown.out.find("Collection \"" + c.collection + "\"", third);
        EXPECT_LT(reference, fourth) << c.value << "\n" << shown.out;
    }
    const Outcome traced = run({"trace", "dynamic_variables", "--set", "tertiary_variable_code=4"});
    ASSERT_EQ(traced.exit_code, 0) << traced.err;
    EXPECT_NE(traced.out.find("\"reverse_total\""), std::string::npos) << traced.out;

    // Every --set error is a command-line error: exit 2 and a pointer to the subcommand's help.
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } wrong[] = {
        {{"show", "units_code", "--set", "root_menu=1"}, "--set: no variable is named \"root_menu\""},
        {{"dump", "--set", "units_code=4.5.6"}, "bad value \"4.5.6\""},
        {{"trace", "units_code", "--set", "units_code"}, "--set: takes VARIABLE=VALUE, not \"units_code\""},
        {{"run", "auto_zero", "--set", "9x=1"}, "\"9x\" is no variable name"},
        {{"run", "auto_zero", "--set", "units_code=I2:70000"}, "I2 takes an integer"},
        {{"show", "units_code", "--set", "units_code=R4:-1e39"}, "--set: bad value \"R4:-1e39\": R4 takes a number"},
        {{"show", "units_code", "--set", "units_code=1e-400"}, "--set: bad value \"1e-400\": R8 holds it only as 0"},
    };
    for (const auto& c : wrong) {
        const Outcome result = run(c.arguments);
        EXPECT_EQ(result.exit_code, 2) << c.message << ": " << result.err;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("Try 'ddhost " + c.arguments.front() + " --help'."), std::string::npos) << result.err;
    }
}

TEST_F(Ddhost, ErrorsShowControlBytesEscaped)
{
    // Each case puts these bytes into a path, argument or script line that ddhost repeats in its
    // error.
    const std::string terminal = "\x1b]0;owned\x07\x1b[2J";  // retitles the window, clears the screen
    const std::string escaped = R"(\u001b]0;owned\u0007\u001b[2J)";
    const fs::path script = file("terminal.script", "answer confirm\n" + terminal + "\n");
    const fs::path missing = folder_ / ("missing" + terminal);
    // An ELF file that passes the checks but that the loader refuses: its reason repeats the path.
    const fs::path program = folder_ / ("program" + terminal);
    // The symlink points to ddhost itself, an ELF file the checks accept but the loader refuses,
    // and the loader's reason repeats the escaped path.
    fs::create_symlink(DDHOST_PATH, program);
    const std::string shown_program = "\"" + folder_.string() + "/program" + escaped;
    const struct {
        std::vector<std::string> arguments;
        int exit_code;
        std::string message;
    } cases[] = {
        {{"run", "auto_zero", "--script", script.string()},
         1,
         "bad script: \"" + script.string() + "\":2: unknown statement \"" + escaped + "\""},
        {{"run", "auto_zero", "--script", missing.string()},
         1,
         "cannot read the script \"" + (folder_ / "missing").string() + escaped + "\": No such file or directory"},
        {{"show", "units_code", "--set", "units_code" + terminal},
         2,
         "--set: takes VARIABLE=VALUE, not \"units_code" + escaped + "\""},
        {{"show", "units_code", "--set", terminal + "=1"}, 2, "--set: \"" + escaped + "\" is no variable name"},
        {{"run", "auto_zero", "--set", "units_code=" + terminal}, 2, "--set: bad value \"" + escaped + "\""},
        {{"list", "--kind", terminal}, 2, "unknown kind \"" + escaped + "\""},
        {{"list", "extra" + terminal}, 2, "unexpected argument \"extra" + escaped + "\" for list"},
        {{"list", "--bogus\x7F\xFF"}, 2, R"(unknown option "--bogus\u007f\xFF")"},
        {{"run", "auto_zero", "--trace=y" + terminal},
         2,
         "--trace: takes no value, or true or false, not \"y" + escaped + "\""},
        {{"show", "flow\xC2\x9B[2J"}, 1, R"(no item is named "flow\u009b[2J")"},  // C1 CSI, as UTF-8
        {{"list", "--component", missing.string()},
         1,
         "cannot load the component \"" + (folder_ / "missing").string() + escaped + "\": No such file or directory"},
        {{"list", "--component", program.string()},
         1,
         "cannot load the component " + shown_program + "\": " + shown_program + ": cannot dynamically load"},
    };
    for (const auto& c : cases) {
        const Outcome result = run(c.arguments);
        // Failure messages show the escaped text instead of sending raw control bytes to the test
        // log.
        const std::string shown = testing::PrintToString(result.err);  // escaped here too
        EXPECT_EQ(result.exit_code, c.exit_code) << shown;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << shown;
        // Every stderr byte must be printable ASCII or a newline.
        EXPECT_TRUE(std::all_of(result.err.begin(), result.err.end(), is_plain_ascii)) << shown;
    }
}

// Paths and entered texts that ddhost prints on standard output are quoted
// too: info's component and icon files, the run's report, and a prompt and a
// wrong answer at the terminal.
TEST_F(Ddhost, StandardOutputQuotesOutsideText)
{
    const std::string terminal = "\x1b[2J\xC2\x9B\x7F";  // clears the screen; a C1 control; DEL
    const std::string escaped = R"(\u001b[2J\u009b\u007f)";
    // The symlink gives the real module a path containing control bytes, which info must print
    // quoted and escaped.
    const fs::path component = folder_ / ("Pelmora" + terminal + ".so");
    fs::create_symlink(PELMORA_MODULE_PATH, component);
    const fs::path icons = folder_ / ("icons" + terminal);
    const std::string shown_folder = folder_.string() + "/";
    // Each Outcome is produced while this array is built, one run after another; launch reads the
    // shared output files before returning, so later runs cannot overwrite an earlier Outcome.
    const struct {
        Outcome outcome;
        std::vector<std::string> lines;
    } cases[] = {
        {run({"info", "--component", component.string(), "--icons", icons.string()}),
         {"Component \"" + shown_folder + "Pelmora" + escaped + ".so\"\n",
          "wrote \"" + shown_folder + "icons" + escaped + "/manufacturer.ico\" ("}},
        {run({"run", "resignature_meter_method"}, "answer choose 0\nanswer enter \"" + terminal + "\"\n"),
         {"  GetDevVarValue \"Select verification test scope:\" -> enter BSTR:\"" + escaped + "\"\n",
          " request fingerprint_select=BSTR:\"" + escaped + "\"\n"}},
        // A terminal takes DEL as erasing the character before it.
        {run_at_terminal({"run", "auto_zero"}, "enter \x1b[2J\xC2\x9B\n\x04"),
         {"Acknowledge: \"The coil frequency is not 37 Hz.", "answer> bad value \"\\u001b[2J\\u009b\": not a number"}},
    };
    for (const auto& c : cases) {
        const std::string shown = testing::PrintToString(c.outcome.out);
        EXPECT_EQ(c.outcome.exit_code, 0) << c.outcome.err;
        // Each expected line is a substring of stdout, and every byte must be printable ASCII or a
        // newline.
        for (const std::string& line : c.lines) EXPECT_NE(c.outcome.out.find(line), std::string::npos) << line << shown;
        EXPECT_TRUE(std::all_of(c.outcome.out.begin(), c.outcome.out.end(), is_plain_ascii)) << shown;
    }
}

TEST_F(Ddhost, RunRefusesAScriptLargerThanFourMiB)
{
    // 4 MiB is 4194304 bytes.
    const std::size_t limit = 4 * 1024 * 1024;
    // A working script, filled up to the limit by a comment.
    const std::string script = "answer confirm\ndevice 48 rc=0\n";
    // Two lines of 15 bytes each make 30; "#", 4194272 spaces and "\n" bring the file to exactly
    // 4194304 bytes, and `beyond` adds one more byte.
    const std::string at_limit = script + "#" + std::string(limit - script.size() - 2, ' ') + "\n";
    const fs::path fits = file("fits.script", at_limit), beyond = file("beyond.script", at_limit + "\n");
    const struct {
        std::vector<std::string> arguments;
        std::string input;
        int exit_code;
        std::string message;
    } cases[] = {
        {{"run", "auto_zero", "--script", fits.string()}, "", 0, ""},
        {{"run", "auto_zero", "--script", beyond.string()},
         "",
         1,
         "ddhost: the script \"" + beyond.string() + "\" is larger than 4 MiB\n"},
        {{"run", "auto_zero"}, at_limit + "\n", 1, "ddhost: the script <stdin> is larger than 4 MiB\n"},
        {{"run", "auto_zero", "--script", "/dev/zero"},
         "",
         1,
         "ddhost: the script \"/dev/zero\" is larger than 4 MiB\n"},
    };
    for (const auto& c : cases) {
        const Outcome result = run(c.arguments, c.input);
        EXPECT_EQ(result.exit_code, c.exit_code) << c.arguments.back() << ": " << result.err;
        EXPECT_EQ(result.err, c.message);
    }
}

TEST_F(Ddhost, AnOutputThatCannotBeWrittenIsAFailure)
{
    const fs::path script = file("auto_zero.script", "answer confirm\ndevice 48 rc=0\n");
    const std::vector<std::string> commands[] = {
        {"list"}, {"dump", "--json"}, {"run", "auto_zero", "--script", script.string()}, {"--help"}};
    for (const auto& arguments : commands) {
        // /dev/full fails every write with ENOSPC; even --help must report that and exit 1.
        const Outcome result = run(arguments, "", "/dev/full");
        EXPECT_EQ(result.exit_code, 1) << arguments.front();
        EXPECT_EQ(result.err, "ddhost: cannot write standard output: No space left on device\n") << arguments.front();
    }
}

TEST_F(Ddhost, RunTraceAddsEveryHostCallOfTheRun)
{
    const fs::path script =
        file("auto_zero.script", "answer confirm\ndevice 43 rc=0\ndevice 48 rc=8\ndevice 48 rc=0\nanswer confirm\n");
    const std::vector<std::string> arguments = {"run",      "auto_zero",    "--set", "coil_drive_frequency=I2:1",
                                                "--script", script.string()};
    const Outcome plain = run(arguments);
    std::vector<std::string> with_trace = arguments;
    with_trace.push_back("--trace");
    const Outcome traced = run(with_trace);
    ASSERT_EQ(plain.exit_code, 0) << plain.err;
    ASSERT_EQ(traced.exit_code, 0) << traced.err;

    // The run's report is unchanged; the calls follow it, one a line.
    ASSERT_EQ(traced.out.rfind(plain.out + "trace:\n", 0), 0u) << traced.out;
    // 7 is the length of "trace:\n", so `calls` holds only the trace lines.
    const std::string calls = traced.out.substr(plain.out.size() + 7);
    for (const char* expected : {"  new DDCharArray#", "  ComponentModel.MethodContext call DDItem#",
                                 ".IntegerValue call \"coil_drive_frequency\" -> 1\n", ".SetLocals call ",
                                 ".Acknowledge call ", ".Send call 43, DDCharArray#", ".GetMoreStatus call "})
        EXPECT_NE(calls.find(expected), std::string::npos) << expected << "\n" << calls;
    std::istringstream lines(calls);
    // Each trace line is indented by two spaces.
    for (std::string line; std::getline(lines, line);) EXPECT_EQ(line.rfind("  ", 0), 0u) << line;
}

// The trace is the in-memory recorder's lines of the same run, byte for
// byte, builds nested inside calls included.
TEST_F(Ddhost, RunTracePrintsTheRecordedLinesOfTheRun)
{
    const std::string method = "leave_fixed_current_mode";
    const std::string text = "device 40 rc=16\ndevice 40 rc=0\nanswer confirm\n";
    const fs::path script = file("script", text);
    const Outcome plain = run({"run", method, "--script", script.string()});
    const Outcome traced = run({"run", method, "--script", script.string(), "--trace"});
    ASSERT_EQ(plain.exit_code, 0) << plain.err;
    ASSERT_EQ(traced.exit_code, 0) << traced.err;

    // Builds the same component in this process and runs the same script with the recorder on;
    // ddhost's trace must equal these lines byte for byte.
    pelmora_test::ComponentHost component;
    ASSERT_EQ(component.init_all(), S_OK);
    hostsim::Script parsed;
    // The test requires read_script to return false for this script text before running it.
    ASSERT_FALSE(ddhost::script::read_script(text, parsed));
    hostsim::Recorder& recorder = component.host().recorder();
    // Recording is turned on only around run_method, so the lines come from this run alone.
    recorder.enable();
    component.host().run_method(to_utf16(method), parsed);
    recorder.disable();
    std::string expected = plain.out + "trace:\n";
    // ddhost prefixes each recorded line with two spaces and ends it with a newline.
    for (const std::string& line : recorder.lines()) expected += "  " + line + "\n";
    // Requires at least one build recorded inside a call, so the comparison covers nested lines.
    EXPECT_NE(expected.find("\n  >> ComputeArrayAttrs "), std::string::npos) << "no build nested in a call";
    EXPECT_EQ(traced.out, expected);
}

// The trace is kept in an unnamed file in TMPDIR (else /tmp) until the report
// is out. Where that folder cannot hold it, the report still comes first, and
// the failure names the folder.
TEST_F(Ddhost, RunTraceKeepsItsFileWhereTmpdirSays)
{
    // loop_test answered with defaults runs long, which makes the trace large.
    const std::vector<std::string> arguments = {"run", "loop_test", "--script",
                                                file("endless.script", "out-of-answers default\n").string()};
    const Outcome plain = run(arguments);
    ASSERT_EQ(plain.exit_code, 0) << plain.err;
    std::vector<std::string> traced = arguments;
    traced.push_back("--trace");
    const std::string missing = (folder_ / "missing").string(), not_a_folder = file("not_a_folder").string();
    const struct {
        Surroundings surroundings;
        int exit_code;
        // A failing run's whole stdout is compared; a good run is only checked to start with the
        // report and "trace:\n".
        std::string out;  // the whole output of a failed run; the start of a good one's
        std::string err;
    } cases[] = {
        {{{"TMPDIR=" + folder_.string()}}, 0, plain.out + "trace:\n", ""},
        {{{"TMPDIR="}}, 0, plain.out + "trace:\n", ""},  // empty: /tmp
        {{{"TMPDIR=" + missing}},
         1,
         "",
         "ddhost: cannot keep the trace in \"" + missing + "\": No such file or directory\n"},
        {{{"TMPDIR=" + not_a_folder}},
         1,
         "",
         "ddhost: cannot keep the trace in \"" + not_a_folder + "\": Not a directory\n"},
        // 64 KiB: the report fits, the trace (megabytes) does not.
        {{{"TMPDIR=" + folder_.string()}, 128},
         1,
         plain.out,
         "ddhost: cannot keep the trace in \"" + folder_.string() + "\": File too large\n"},
    };
    for (const auto& c : cases) {
        const Outcome result = run_in(c.surroundings, traced);
        // Every case sets TMPDIR first, so this names the case in failure messages.
        const std::string& where = c.surroundings.environment.front();
        EXPECT_EQ(result.exit_code, c.exit_code) << where << ": " << result.err;
        EXPECT_EQ(result.err, c.err) << where;
        if (c.exit_code == 0)
            EXPECT_EQ(result.out.rfind(c.out, 0), 0u) << where;
        else
            EXPECT_EQ(result.out, c.out) << where;
    }
}

// A script that has drifted out of step with the prompts shows in the
// report, at every kind of prompt; at the terminal the answer is asked again.
TEST_F(Ddhost, AnAnswerThePromptCannotTakeIsReported)
{
    const struct {
        std::string method;
        std::string script;
        std::string error;
    } cases[] = {
        {"auto_zero", "answer enter 5\n", "Acknowledge cannot take the answer enter I4:5"},
        {"auto_zero", "answer choose 1\n", "Acknowledge cannot take the answer choose 1"},
        {"ResetTotalizer", "answer choose 2\ndevice 146 rc=0\n",
         "SelectFromList cannot take the answer choose 2 (its options are 0 to 1)"},
        {"ResetTotalizer", "answer enter 0\n", "SelectFromList cannot take the answer enter I4:0"},
        {"resignature_meter_method", "answer choose 0\nanswer choose 0\n",
         "GetDevVarValue cannot take the answer choose 0"},
    };
    // A script answer that does not fit the prompt is not fatal: the run still exits 0 and lists
    // it under "protocol errors:".
    for (const auto& c : cases) {
        const Outcome result = run({"run", c.method}, c.script);
        EXPECT_EQ(result.exit_code, 0) << result.err;
        EXPECT_NE(result.out.find("\nprotocol errors:\n  " + c.error + "\n"), std::string::npos)
            << c.script << result.out;
    }

    // At the terminal the wrong answer is reported after "answer> " and asked again; the next
    // answer, cancel, is taken, so no protocol error remains.
    const Outcome typed = run_at_terminal({"run", "auto_zero"}, "enter 5\ncancel\n");
    EXPECT_EQ(typed.exit_code, 0) << typed.err;
    EXPECT_NE(typed.out.find("answer> Acknowledge cannot take the answer enter I4:5\nanswer> "), std::string::npos)
        << typed.out;
    EXPECT_NE(typed.out.find("-> cancel\n"), std::string::npos) << typed.out;
    EXPECT_NE(typed.out.find("\nprotocol errors none\n"), std::string::npos) << typed.out;
}

// The report says what did not happen: an exchange the device left
// unanswered, and a scripted user who gave up. A message the run wrote again
// and again is listed once, with its count.
TEST_F(Ddhost, RunReportTellsWhatDidNotHappen)
{
    // "device 146 silent" gives no reply to command 146, so the run aborts, the host message says
    // so, and no return code is printed.
    const Outcome silent = run({"run", "ResetTotalizer"}, "answer choose 0\ndevice 146 silent\n");
    ASSERT_EQ(silent.exit_code, 0) << silent.err;
    for (const char* expected :
         {"\naborted yes\n", "\n  Host \"No answer from the device to command 146. Method aborted.\"\n",
          "\n  command 146 no answer request total_control=I4:4\n"})
        EXPECT_NE(silent.out.find(expected), std::string::npos) << expected << "\n" << silent.out;
    EXPECT_EQ(silent.out.find("rc="), std::string::npos) << silent.out;

    // With only default answers the scripted user gives up after 100 of them and the run aborts.
    const Outcome endless = run({"run", "loop_test"}, "out-of-answers default\n");
    ASSERT_EQ(endless.exit_code, 0) << endless.err;
    EXPECT_NE(endless.out.find("\naborted yes\nthe script's user gave up after 100 default answers\n"),
              std::string::npos)
        << endless.out;
    const std::vector<std::string> lines = endless.lines();
    const auto messages = std::find(lines.begin(), lines.end(), "messages:");
    ASSERT_NE(messages, lines.end());
    std::vector<std::string> listed;
    // The messages section is the run of two-space-indented lines after "messages:".
    for (auto line = messages + 1; line != lines.end() && line->starts_with("  "); ++line) listed.push_back(*line);
    ASSERT_FALSE(listed.empty());
    EXPECT_TRUE(listed[0].starts_with("  \"K419E0201.ddl:1215, 31: reference evaluates to Nothing\" (")) << listed[0];
    EXPECT_TRUE(listed[0].ends_with(" times)")) << listed[0];
    std::vector<std::string> sorted = listed;
    std::sort(sorted.begin(), sorted.end());
    // Sorting puts equal lines next to each other, so adjacent_find finds any message listed
    // twice.
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a message listed twice";
}

TEST_F(Ddhost, RunTakesItsScriptFromStandardInput)
{
    // Without --script the script comes from standard input; the "#" line is a comment.
    const Outcome result = run({"run", "auto_zero"}, "# nothing to answer\nanswer confirm\ndevice 48 rc=0\n");
    ASSERT_EQ(result.exit_code, 0) << result.err;
    // The report starts with the method name and its status.
    EXPECT_EQ(result.out.rfind("method auto_zero\nstatus S_OK\n", 0), 0u) << result.out;
}

}  // namespace
