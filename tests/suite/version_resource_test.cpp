// The DLL's version resource and icon, read through the same calls as Explorer's properties page.
#include "quorvane_host.h"

#include <windows.h>

#include <vector>

namespace quorvane_test {
namespace {

// Looks only in the string table named 040904B0. The pointer that VerQueryValueA gives points into
// info, so the text is returned as a copy. A missing or empty entry gives "(missing)", which makes
// the caller's comparison fail with a readable value.
std::string string_entry(const std::vector<char>& info, const char* name) {
    void* value = nullptr;
    UINT length = 0;
    const std::string path = std::string("\\StringFileInfo\\040904B0\\") + name;
    if (!VerQueryValueA(info.data(), path.c_str(), &value, &length) || length == 0) return "(missing)";
    return static_cast<const char*>(value);
}

TEST(VersionResource, CarriesVersion0400AndTheLibrarysNames) {
    const std::string path = host::beside_executable(host::library_file_name);
    DWORD unused = 0;
    const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &unused);
    ASSERT_NE(size, 0u) << path << " has no version resource";
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoA(path.c_str(), 0, size, info.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    // The root block "\\" is the fixed, numeric part of the resource. fixed points into info, so
    // info must outlive the checks below.
    ASSERT_TRUE(VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    // The project's version, in the four parts a Windows version has.
    const DWORD high = QUORVANE_VERSION_MAJOR << 16 | QUORVANE_VERSION_MINOR, low = QUORVANE_VERSION_PATCH << 16;
    EXPECT_EQ(fixed->dwFileVersionMS, high);
    // The fourth part is always zero: 1.2.3 would give high 0x00010002 and low 0x00030000,
    // matching the ".0" appended to the strings below.
    EXPECT_EQ(fixed->dwFileVersionLS, low);
    EXPECT_EQ(fixed->dwProductVersionMS, high);
    EXPECT_EQ(fixed->dwProductVersionLS, low);

    EXPECT_EQ(string_entry(info, "FileVersion"), QUORVANE_VERSION ".0");
    EXPECT_EQ(string_entry(info, "ProductVersion"), QUORVANE_VERSION ".0");
    // The portable build says so, so that a user can tell the two apart.
    EXPECT_EQ(string_entry(info, "FileDescription"), QUORVANE_FILE_DESCRIPTION);
    EXPECT_EQ(string_entry(info, "ProductName"), "quorvane_extension");
    EXPECT_EQ(string_entry(info, "OriginalFilename"), "quorvane_extension.dll");
}

// count carries the address of the caller's int. Returning TRUE keeps the enumeration going; FALSE
// would end it at the first icon and hide a second.
BOOL CALLBACK count_resource(HMODULE, LPCSTR, LPSTR, LONG_PTR count) {
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

TEST(VersionResource, CarriesOneIcon) {
    const std::string path = host::beside_executable(host::library_file_name);
    // Mapped as data, the DLL gives access to its resources without its entry point being run.
    const HMODULE image = LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(image, nullptr) << path;
    int icons = 0;
    // A group stands for one icon whatever number of sizes it holds, whereas RT_ICON would count
    // each image.
    EnumResourceNamesA(image, RT_GROUP_ICON, count_resource, reinterpret_cast<LONG_PTR>(&icons));
    FreeLibrary(image);
    EXPECT_EQ(icons, 1);
}

}  // namespace
}  // namespace quorvane_test
