// ddhost run: runs a method body with a scripted user and device and prints
// what the run showed, what the device was asked, and how it ended.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "tools/ddhost/commands.h"
#include "tools/ddhost/host_session.h"
#include "tools/ddhost/kinds.h"
#include "tools/ddhost/script.h"
#include "tools/ddhost/text.h"
#include "tools/ddhost/values_option.h"

namespace ddhost {

namespace {

constexpr std::string_view run_help =
    "Runs the Init operations, then the body of METHOD as a host does (ExecuteMethodBody with\n"
    "the method's generic view, InAbort False). The user's answers and the device's replies\n"
    "come from a script: the file given with --script, or else standard input read to its\n"
    "end. At a terminal without --script, each prompt is shown as it comes and the answer\n"
    "is typed after it (confirm, choose N, enter [VALUE], cancel; an empty line confirms,\n"
    "end of input cancels), and the device answers every command with response code 0.\n"
    "Prints each prompt with the answer it took, each device exchange, the settings the\n"
    "body made, the message log, and the run's outcome; with --trace also every host call.\n"
    "\n"
    "Script (at most 4 MiB), one statement a line:\n"
    "  # a comment (also after a statement); blank lines are skipped\n"
    "  language de            language of dictionary texts: en (default), fr, de or kt\n"
    "  out-of-answers cancel  when the answers run out: cancel (default), or default\n"
    "                         (confirm, choose option 0, enter nothing); after 100\n"
    "                         default answers the user gives up and cancels\n"
    "  answer confirm         the prompts (Acknowledge, SelectFromList, GetDevVarValue,\n"
    "  answer choose 2        GetLocalVarValue) take the answers in order; choose takes\n"
    "  answer enter 4.5       the 0-based option, enter the value entered (nothing after\n"
    "  answer enter           it: enter nothing); an answer its prompt cannot take\n"
    "  answer cancel          is listed under protocol errors\n"
    "  device 48 rc=0 status=00,00,00,20,00\n"
    "  device 3 rc=0 flow_value=12.5 flow_units=I2:57\n"
    "  device 48 silent\n"
    "                         one reply to a command: response code (default 0), for\n"
    "                         command 48 the five status bytes in hexadecimal, and values\n"
    "                         stored into named variables; or silent: no answer at all,\n"
    "                         and unless the method has set SetNoDeviceAction(0), the\n"
    "                         host says so and aborts the method.\n"
    "                         A command's exchanges take its replies in order, the last\n"
    "                         repeats\n"
    "  Values: 12 (I4), 4.5 or 1e3 (R8), True/False (BOOL), \"text\" (BSTR; escapes \\\" \\\\ \\b\n"
    "  \\f \\n \\r \\t \\uXXXX), EMPTY, or typed: I2:12, I4:12, UI1:12, R4:4.5, R8:4.5,\n"
    "  BOOL:True, BSTR:\"x\".\n";

static_assert(hostsim::default_answer_limit == 100, "the help above names the limit of default answers");

// The user at the terminal: shows the prompt, reads an answer in the
// script's answer words, asks again until it reads one.
hostsim::Answer ask_at_terminal(std::string_view service, std::u16string_view prompt, std::u16string_view options)
{
    std::cout << service << ": " << quote(prompt) << "\n";
    if (!options.empty()) std::cout << "  options: " << quote(options) << "\n";
    for (;;) {
        std::cout << "answer> " << std::flush;
        std::string line;
        if (!std::getline(std::cin, line)) return hostsim::Answer::cancel();
        if (line.find_first_not_of(" \t") == std::string::npos) return hostsim::Answer::confirm();
        hostsim::Script one;
        auto problem = script::read_line("answer " + line, one);
        if (!problem && one.answers.size() != 1) problem = "one answer, please";
        if (!problem) problem = hostsim::answer_mismatch(service, one.answers.front(), options);
        if (!problem) return one.answers.front();
        std::cout << *problem << "\n";
    }
}

// The whole script text, refused beyond 4 MiB rather than read until memory
// runs out (/dev/zero, say); a source that cannot be read (a folder, say) is
// a failure that names it and tells why.
std::string read_script_text(std::istream& in, const std::string& source)
{
    constexpr std::size_t limit = 4 * 1024 * 1024;
    std::string text;
    try {
        // One byte past the limit is enough to tell the script is too large.
        std::array<char, 64 * 1024> chunk;
        for (std::streamsize got = 1; got > 0 && text.size() <= limit;) {
            got = in.rdbuf()->sgetn(chunk.data(),
                                    static_cast<std::streamsize>(std::min(chunk.size(), limit + 1 - text.size())));
            text.append(chunk.data(), static_cast<std::size_t>(got));
        }
    } catch (const std::ios_base::failure& error) {
        throw Failure("cannot read the script " + source + ": " + error.code().message());
    }
    if (text.size() > limit) throw Failure("the script " + source + " is larger than 4 MiB");
    return text;
}

hostsim::Script load_script(const std::optional<std::string>& file)
{
    std::string source = "<stdin>";
    std::string text;
    if (file) {
        source = quote(*file);
        std::ifstream in(*file, std::ios::binary);
        if (!in) throw Failure("cannot read the script " + source + ": " + std::strerror(errno));
        text = read_script_text(in, source);
    } else if (isatty(STDIN_FILENO)) {
        hostsim::Script interactive;
        interactive.user = ask_at_terminal;
        return interactive;
    } else {
        text = read_script_text(std::cin, source);
    }
    hostsim::Script script;
    if (const auto error = script::read_script(text, script))
        throw Failure("bad script: " + source + ":" + std::to_string(error->line) + ": " + error->message);
    return script;
}

// Each distinct message once, in the order of first appearance, with the
// number of times it was written: a lookup that fails at every exchange
// writes the same message again each time.
std::vector<std::pair<std::u16string_view, std::size_t>> distinct_messages(const std::vector<std::u16string>& messages)
{
    std::vector<std::pair<std::u16string_view, std::size_t>> distinct;
    std::unordered_map<std::u16string_view, std::size_t> position;
    for (const std::u16string& message : messages) {
        const auto [at, added] = position.try_emplace(message, distinct.size());
        if (added)
            distinct.emplace_back(message, 1);
        else
            ++distinct[at->second].second;
    }
    return distinct;
}

void print_run(const hostsim::MethodRun& run, const std::vector<std::u16string>& messages)
{
    std::cout << "status " << status_name(run.status) << "\n";
    std::cout << "contexts";
    for (const auto& context : run.contexts) std::cout << " " << quote(context);
    std::cout << (run.contexts.empty() ? " none\n" : "\n");
    std::cout << "aborted " << (run.aborted ? "yes" : "no") << "\n";
    if (run.user_gave_up)
        std::cout << "the script's user gave up after " << hostsim::default_answer_limit << " default answers\n";

    std::cout << "shown" << (run.shown.empty() ? " none" : ":") << "\n";
    for (const auto& shown : run.shown) {
        std::cout << "  " << shown.service << " " << quote(shown.text);
        if (shown.service == "SelectFromList") std::cout << " options " << quote(shown.options);
        if (shown.answer) std::cout << " -> " << hostsim::answer_text(*shown.answer);
        std::cout << "\n";
    }

    std::cout << "exchanges" << (run.exchanges.empty() ? " none" : ":") << "\n";
    for (const auto& exchange : run.exchanges) {
        std::cout << "  command " << exchange.command;
        if (exchange.answered)
            std::cout << " rc=" << int(exchange.response_code);
        else
            std::cout << " no answer";
        std::cout << " request";
        for (const auto& [name, value] : exchange.request)
            std::cout << " " << to_utf8(name) << "=" << variant_to_text(value);
        std::cout << "\n";
    }

    std::cout << "settings" << (run.settings.calls.empty() ? " none" : ":") << "\n";
    for (const auto& [service, arguments] : run.settings.calls) {
        std::cout << "  " << service;
        for (const LONG argument : arguments) std::cout << " " << argument;
        std::cout << "\n";
    }

    std::cout << "messages" << (messages.empty() ? " none" : ":") << "\n";
    for (const auto& [message, count] : distinct_messages(messages)) {
        std::cout << "  " << quote(message);
        if (count > 1) std::cout << " (" << count << " times)";
        std::cout << "\n";
    }

    std::cout << "protocol errors" << (run.protocol_errors.empty() ? " none" : ":") << "\n";
    for (const auto& error : run.protocol_errors) std::cout << "  " << error << "\n";
}

// The folder for temporary files: TMPDIR when it is set, else /tmp.
std::string temporary_folder()
{
    const char* folder = std::getenv("TMPDIR");
    return folder && *folder ? folder : "/tmp";
}

// An unnamed file in the folder, which vanishes however ddhost ends; null with
// errno set when the folder cannot have one.
std::FILE* open_unnamed_file(const std::string& folder)
{
    int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR)) {
        // A file system without unnamed files: a named one, removed at once.
        std::string path = folder + "/ddhost-trace-XXXXXX";
        fd = ::mkostemp(path.data(), O_CLOEXEC);
        if (fd >= 0) ::unlink(path.c_str());
    }
    if (fd < 0) return nullptr;
    std::FILE* file = ::fdopen(fd, "w+");
    if (!file) {
        const int error = errno;
        ::close(fd);
        errno = error;
    }
    return file;
}

// The trace of a run, kept in a temporary file as its lines are made rather
// than in memory: a long run makes millions of lines.
class TraceFile {
public:
    TraceFile() : folder_(temporary_folder()), file_(open_unnamed_file(folder_))
    {
        if (!file_) fail(errno);
    }
    ~TraceFile() { std::fclose(file_); }
    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;

    // Runs inside the component's calls, so it never throws: the first
    // failed write is kept for print.
    hostsim::Recorder::Sink sink()
    {
        return [this](const std::string& line) {
            const bool written = std::fputs("  ", file_) != EOF &&
                                 std::fwrite(line.data(), 1, line.size(), file_) == line.size() &&
                                 std::fputc('\n', file_) != EOF;
            if (!written && error_ == 0) error_ = errno != 0 ? errno : EIO;
            ++lines_;
        };
    }

    // Prints the heading and the lines; throws Failure when the file could
    // not be written or read back.
    void print()
    {
        if (std::fflush(file_) != 0 && error_ == 0) error_ = errno != 0 ? errno : EIO;
        if (error_ != 0) fail(error_);
        std::cout << "trace" << (lines_ == 0 ? " none" : ":") << "\n";
        std::rewind(file_);
        std::array<char, 64 * 1024> chunk;
        while (const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), file_))
            std::cout.write(chunk.data(), static_cast<std::streamsize>(got));
        if (std::ferror(file_)) throw Failure(std::string("cannot read the trace back: ") + std::strerror(errno));
    }

private:
    // The folder is named: it is where the space ran out.
    [[noreturn]] void fail(int error) const
    {
        throw Failure("cannot keep the trace in " + quote(folder_) + ": " + std::strerror(error));
    }

    std::string folder_;
    std::FILE* file_;
    std::size_t lines_ = 0;
    int error_ = 0;
};

struct RunOptions {
    std::string method;
    std::optional<std::string> script;
    CurrentValues values;
    bool trace = false;
};

int run_method(const CommandLine& line, const RunOptions& options)
{
    const hostsim::Script script = load_script(options.script);
    // Made before the session, so that the host never outlives the file its recorder writes to.
    std::optional<TraceFile> trace;
    if (options.trace) trace.emplace();
    HostSession session(line.component_path());
    hostsim::Host& host = session.host();
    give_values(host, options.values);
    const auto method = find_item(host, options.method, DDItemKind::Method);
    host.clear_messages();
    std::cout << "method " << to_utf8(method.name) << "\n";
    hostsim::Recorder& recorder = host.recorder();
    recorder.clear();
    if (trace) recorder.stream_to(trace->sink());
    recorder.enable(options.trace);
    const hostsim::MethodRun run = host.run_method(method.name, script);
    recorder.disable();
    recorder.stream_to(nullptr);
    print_run(run, host.messages());
    // Every call has ended with the run, so the recorder holds no line.
    if (trace) trace->print();
    if (FAILED(run.status))
        throw Failure("the body of " + to_utf8(method.name) + " failed: " + status_name(run.status));
    return 0;
}

}  // namespace

void add_run_command(CommandLine& line)
{
    const auto options = std::make_shared<RunOptions>();
    CLI::App& command = line.add("run", std::string(run_help), [&line, options] { return run_method(line, *options); });
    command.add_option("METHOD", options->method)->required();
    command
        .add_option_function<std::string>(
            "--script", [options](const std::string& file) { options->script = file; },
            "read the script from FILE instead of standard input")
        ->type_name("FILE");
    add_values_option(command, options->values, "the run");
    command.add_flag("--trace", options->trace,
                     "after the run, print every call the component made on host objects during it,\n"
                     "one a line as trace prints them: services, character arrays, collections,\n"
                     "and the bodies of the abort methods");
}

}  // namespace ddhost
