// ddhost: a command-line host for the component. Loads the module, reaches it
// only through its exports and interfaces, and prints what it answers.
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <exception>
#include <iostream>
#include <streambuf>

#include "tools/ddhost/commands.h"
#include "tools/ddhost/errors.h"
#include "tools/ddhost/text.h"

namespace {

// Standard output that keeps why its first write failed (a full disk, a closed
// pipe), which the stream itself forgets.
class StandardOutput final : public std::streambuf {
public:
    StandardOutput() { setp(buffer_.data(), buffer_.data() + buffer_.size()); }

    int error() const { return error_; }

protected:
    int_type overflow(int_type c) override
    {
        if (sync() != 0) return traits_type::eof();
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
        return c;
    }

    int sync() override
    {
        for (const char* at = pbase(); at < pptr();) {
            const ssize_t written = ::write(STDOUT_FILENO, at, static_cast<std::size_t>(pptr() - at));
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) {
                error_ = written < 0 ? errno : EIO;
                return -1;
            }
            at += written;
        }
        setp(buffer_.data(), buffer_.data() + buffer_.size());
        return 0;
    }

private:
    std::array<char, 64 * 1024> buffer_;
    int error_ = 0;
};

// Flushes standard output; when it could not be written, says so on standard error.
bool output_written(const StandardOutput& output)
{
    if (std::cout.flush()) return true;
    std::cerr << "ddhost: cannot write standard output";
    if (output.error() != 0) std::cerr << ": " << std::strerror(output.error());
    std::cerr << "\n";
    return false;
}

int run(int argc, char** argv, const StandardOutput& output)
{
    ddhost::CommandLine line;
    try {
        ddhost::add_info_command(line);
        ddhost::add_catalogue_commands(line);
        ddhost::add_run_command(line);
        const int status = line.run(argc, argv);
        if (!output_written(output) && status == 0) return ddhost::exit_failure;
        return status;
    } catch (const ddhost::UsageError& error) {
        output_written(output);
        std::cerr << "ddhost: " << error.what() << "\n"
                  << "Try '" << line.help_hint() << "'.\n";
        return ddhost::exit_usage;
    } catch (const ddhost::Failure& error) {
        output_written(output);
        std::cerr << "ddhost: " << error.what() << "\n";
        return ddhost::exit_failure;
    } catch (const std::exception& error) {
        output_written(output);
        std::cerr << "ddhost: " << ddhost::unexpected_error_message(error.what()) << "\n";
        return ddhost::exit_failure;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    StandardOutput output;
    std::streambuf* const standard = std::cout.rdbuf(&output);
    const int status = run(argc, argv, output);
    std::cout.rdbuf(standard);
    return status;
}
