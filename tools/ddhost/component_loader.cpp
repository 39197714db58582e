#include "tools/ddhost/component_loader.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "frame/component_ids.h"
#include "tools/ddhost/errors.h"
#include "tools/ddhost/text.h"

namespace ddhost {

namespace {

constexpr const char* module_file_name = "Pelmora.so";

static_assert(sizeof(void*) == 8, "the component file is checked as a 64-bit ELF file");
constexpr unsigned char native_data_encoding = std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;

// True when [offset, offset + length) lies within a file of `size` bytes.
bool within(std::uint64_t offset, std::uint64_t length, std::uint64_t size)
{
    return offset <= size && length <= size - offset;
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Reads exactly `length` bytes at `offset`; false on an error or a short read.
bool read_at(int fd, void* out, std::size_t length, std::uint64_t offset)
{
    auto* bytes = static_cast<unsigned char*>(out);
    while (length > 0) {
        const ssize_t got = ::pread(fd, bytes, length, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        bytes += got;
        length -= static_cast<std::size_t>(got);
        offset += static_cast<std::uint64_t>(got);
    }
    return true;
}

// Why the file cannot be handed to the loader, if it cannot: the loader maps
// the segments that the headers name and dies of SIGBUS on a page past the
// end of a truncated file, and waits forever on a FIFO. The file is opened
// without blocking so that a FIFO or a device is refused at once.
std::optional<std::string> component_file_problem(const char* path)
{
    const FileDescriptor file(::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        const int error = errno;
        // Opening a socket fails; it is named for what it is.
        struct stat status {};
        if (::stat(path, &status) == 0 && !S_ISREG(status.st_mode)) return "not a regular file";
        return std::strerror(error);
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) return std::strerror(errno);
    if (!S_ISREG(status.st_mode)) return "not a regular file";
    const auto size = static_cast<std::uint64_t>(status.st_size);

    Elf64_Ehdr header{};
    if (!within(0, sizeof header, size) || !read_at(file.get(), &header, sizeof header, 0) ||
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return "not an ELF file";
    if (header.e_ident[EI_CLASS] != ELFCLASS64) return "not a 64-bit ELF file";
    if (header.e_ident[EI_DATA] != native_data_encoding)
        return std::string("not a ") + (native_data_encoding == ELFDATA2LSB ? "little" : "big") + "-endian ELF file";

    if (header.e_phnum != 0 && header.e_phentsize != sizeof(Elf64_Phdr))
        return "its program header entries have the wrong size";
    if (!within(header.e_phoff, std::uint64_t(header.e_phnum) * sizeof(Elf64_Phdr), size))
        return "its program header table lies outside the file";
    std::vector<Elf64_Phdr> segments(header.e_phnum);
    if (!read_at(file.get(), segments.data(), segments.size() * sizeof(Elf64_Phdr), header.e_phoff))
        return "cannot read its program header table";
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (!within(segments[i].p_offset, segments[i].p_filesz, size))
            return "its segment " + std::to_string(i) + " lies outside the file";
    }

    if (header.e_shoff != 0) {
        if (header.e_shnum != 0 && header.e_shentsize != sizeof(Elf64_Shdr))
            return "its section header entries have the wrong size";
        if (!within(header.e_shoff, std::uint64_t(header.e_shnum) * sizeof(Elf64_Shdr), size))
            return "its section header table lies outside the file";
    }
    return std::nullopt;
}

}  // namespace

std::string Component::default_path()
{
    std::error_code error;
    const std::filesystem::path tool = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return module_file_name;
    return (tool.parent_path() / module_file_name).string();
}

Component::Component(std::string path) : path_(std::move(path))
{
    // The loader takes an empty name for the running program itself.
    if (path_.empty()) throw Failure("cannot load the component: the path is empty");
    // The loader searches its library folders for a bare file name; a path on
    // the command line means a file relative to the working folder.
    std::error_code error;
    const std::filesystem::path file = std::filesystem::absolute(path_, error);
    const char* const load_path = error ? path_.c_str() : file.c_str();
    if (const auto problem = component_file_problem(load_path))
        throw Failure("cannot load the component " + quote(path_) + ": " + *problem);
    std::string reason;
    module_ = LoadModule(load_path, &reason);
    if (!module_) throw Failure("cannot load the component " + quote(path_) + ": " + quote(reason));

    const auto find = [&](const char* name) {
        void* proc = GetModuleProc(module_, name);
        if (!proc) {
            FreeModule(module_);
            module_ = nullptr;
            throw Failure("cannot use " + quote(path_) + " as a component: it exports no " + name);
        }
        return proc;
    };
    get_class_object_ = reinterpret_cast<DllGetClassObjectFn>(find("DllGetClassObject"));
    can_unload_now_ = reinterpret_cast<DllCanUnloadNowFn>(find("DllCanUnloadNow"));
    register_server_ = reinterpret_cast<DllRegisterServerFn>(find("DllRegisterServer"));
    unregister_server_ = reinterpret_cast<DllUnregisterServerFn>(find("DllUnregisterServer"));
}

Component::~Component()
{
    // A host keeps a module loaded while the module says it is in use.
    if (module_ && can_unload_now_() == S_OK) FreeModule(module_);
}

template <class Interface>
ComPtr<Interface> Component::create(REFCLSID clsid, const char* class_name) const
{
    ComPtr<IClassFactory> factory;
    HRESULT hr = get_class_object_(clsid, IClassFactory::iid, factory.put_void());
    if (FAILED(hr) || !factory)
        throw Failure(std::string("the component gives no class object for ") + class_name + ": " +
                      status_name(FAILED(hr) ? hr : E_POINTER));
    ComPtr<Interface> object;
    hr = factory->CreateInstance(nullptr, Interface::iid, object.put_void());
    if (FAILED(hr) || !object)
        throw Failure(std::string("the component creates no ") + class_name + ": " +
                      status_name(FAILED(hr) ? hr : E_POINTER));
    return object;
}

ComPtr<IKernelInformation> Component::create_kernel_information() const
{
    return create<IKernelInformation>(pelmora::CLSID_KernelInformation, "KernelInformation");
}

ComPtr<IDDDataModel> Component::create_data_model() const
{
    return create<IDDDataModel>(pelmora::CLSID_DDDataModel, "DDDataModel");
}

bool Component::resource(const char* type, int id, std::span<const unsigned char>& bytes) const
{
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    if (FAILED(FindModuleResource(module_, type, id, &data, &size)) || !data) return false;
    bytes = {data, size};
    return true;
}

}  // namespace ddhost
