// How a host binds quorvane_extension: load the shared library by its file name at run time and
// look up each export by name, declared with the library's calling convention.
// The one place where the platform's loader differs.
#ifndef QUORVANE_HOST_LIBRARY_H
#define QUORVANE_HOST_LIBRARY_H

#include "quorvane_extension.h"

#include <string>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#include <unistd.h>
#endif

namespace host {

#if defined(_WIN32)
inline constexpr const char* library_file_name = "quorvane_extension.dll";
#else
inline constexpr const char* library_file_name = "libquorvane_extension.so";
#endif

// The path of file_name in the directory that holds the running program, where a host keeps the
// library it ships with.
inline std::string beside_executable(const std::string& file_name) {
    std::string self(4096, '\0');
#if defined(_WIN32)
    const DWORD n = GetModuleFileNameA(nullptr, &self[0], static_cast<DWORD>(self.size()));
    const char separator = '\\';
#else
    const ssize_t n = readlink("/proc/self/exe", &self[0], self.size());
    const char separator = '/';
#endif
    if (n <= 0 || static_cast<std::size_t>(n) >= self.size()) return file_name;
    self.resize(static_cast<std::size_t>(n));
    const std::size_t slash = self.find_last_of(separator);
    return slash == std::string::npos ? file_name : self.substr(0, slash + 1) + file_name;
}

// A loaded shared library, unloaded when this object goes.
class shared_library {
public:
    explicit shared_library(const std::string& path) : path_(path) {
#if defined(_WIN32)
        handle_ = LoadLibraryA(path.c_str());
        if (!handle_) error_ = system_message(GetLastError());
#else
        handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle_) error_ = dlerror();
#endif
    }
    ~shared_library() {
#if defined(_WIN32)
        if (handle_) FreeLibrary(handle_);
#else
        if (handle_) dlclose(handle_);
#endif
    }
    shared_library(const shared_library&) = delete;
    shared_library& operator=(const shared_library&) = delete;

    bool loaded() const { return handle_ != nullptr; }
    const std::string& path() const { return path_; }
    // The loader's reason when the library could not be loaded.
    const std::string& error() const { return error_; }

    // The address of the export called name, or null when there is none.
    void* symbol(const char* name) const {
        if (!handle_) return nullptr;
#if defined(_WIN32)
        return reinterpret_cast<void*>(GetProcAddress(handle_, name));
#else
        return dlsym(handle_, name);
#endif
    }

private:
#if defined(_WIN32)
    static std::string system_message(DWORD code) {
        char text[512] = "";
        FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text,
                       sizeof text, nullptr);
        std::string message(text);
        while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) message.pop_back();
        return "error " + std::to_string(code) + (message.empty() ? "" : ": " + message);
    }
#endif
    std::string path_;
    std::string error_;
#if defined(_WIN32)
    HMODULE handle_ = nullptr;
#else
    void* handle_ = nullptr;
#endif
};

using direction_export = double(QUORVANE_CALL*)(double direction, double pitch, double length);
using placement_export = double(QUORVANE_CALL*)(double direction, double pitch, double ignored_angle,
                                                double anchor_x, double anchor_y, double anchor_z,
                                                double distance, double mode);
using getter_export = double(QUORVANE_CALL*)();

// Every export, bound by name.
struct quorvane_exports {
    direction_export lengthdir_x, lengthdir_y, lengthdir_z;
    placement_export camera_set;
    getter_export camera_from_x, camera_from_y, camera_from_z;
    getter_export camera_to_x, camera_to_y, camera_to_z;
    getter_export camera_up_x, camera_up_y, camera_up_z;
};

namespace detail {
template <typename Library, typename F>
void bind_one(const Library& library, const char* name, F& f, std::string& missing) {
    f = reinterpret_cast<F>(library.symbol(name));
    if (!f && missing.empty()) missing = name;
}
}  // namespace detail

// Binds every export of library (a shared_library, or anything else that finds an export
// by name through symbol()) into exports. Returns the name of the first export that the library
// lacks, or an empty string when every one is bound.
template <typename Library>
std::string bind_exports(const Library& library, quorvane_exports& exports) {
    std::string missing;
    quorvane_exports& e = exports;
    detail::bind_one(library, "quorvane_lengthdir_x", e.lengthdir_x, missing);
    detail::bind_one(library, "quorvane_lengthdir_y", e.lengthdir_y, missing);
    detail::bind_one(library, "quorvane_lengthdir_z", e.lengthdir_z, missing);
    detail::bind_one(library, "quorvane_camera_set", e.camera_set, missing);
    detail::bind_one(library, "quorvane_camera_from_x", e.camera_from_x, missing);
    detail::bind_one(library, "quorvane_camera_from_y", e.camera_from_y, missing);
    detail::bind_one(library, "quorvane_camera_from_z", e.camera_from_z, missing);
    detail::bind_one(library, "quorvane_camera_to_x", e.camera_to_x, missing);
    detail::bind_one(library, "quorvane_camera_to_y", e.camera_to_y, missing);
    detail::bind_one(library, "quorvane_camera_to_z", e.camera_to_z, missing);
    detail::bind_one(library, "quorvane_camera_up_x", e.camera_up_x, missing);
    detail::bind_one(library, "quorvane_camera_up_y", e.camera_up_y, missing);
    detail::bind_one(library, "quorvane_camera_up_z", e.camera_up_z, missing);
    return missing;
}

}  // namespace host

#endif
