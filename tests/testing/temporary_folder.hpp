#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace qvkx::test {

/// A new folder that is removed, with all that is in it, at the end of the test.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "qvkx-XXXXXX";
        if (!::mkdtemp(name.data()))
            throw std::system_error(errno, std::generic_category(), name);
        m_path = name;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::u16string path() const { return m_path.u16string(); }

    /// Writes a file in the folder and returns its path.
    std::u16string write(std::u16string_view name, std::string_view content = {}) const {
        const auto file = m_path / name;
        std::ofstream(file) << content;
        return file.u16string();
    }

private:
    std::filesystem::path m_path;
};

} // namespace qvkx::test
