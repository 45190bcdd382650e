// The one seam through which the program reads whole files and writes them back: the rules
// for devices, FIFOs and folders live here, and a replacing write never leaves half a file.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>

namespace orvane {

// The bytes of a file. Folders and devices are refused (devices such as /dev/zero never end);
// a FIFO without a writer reads as empty instead of blocking. Throws std::runtime_error with
// the system's message when the file cannot be read.
std::string ReadFileBytes(const std::string& fileName);

// Writes bytes to fileName, created or truncated; the error of the first failing step.
std::error_code WriteFileBytes(const std::string& fileName, std::string_view bytes);
// Writes what write puts out to fileName, created or truncated, piece by piece as it comes;
// the error of the first failing step.
std::error_code WriteFileWith(const std::string& fileName,
                              const std::function<void(std::ostream&)>& write);

// Replaces fileName with bytes in one step: they go to fileName + ".tmp", which is then
// renamed over it, so a failed write leaves the old file as it was; a replaced file keeps its
// permissions. The temporary file is removed on failure.
std::error_code ReplaceFileAtomically(const std::string& fileName, std::string_view bytes);

} // namespace orvane
