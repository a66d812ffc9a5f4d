/*
 * Keeps the files in a map from path to content and the open ones in a table by number. Text
 * written to an output gathers in that table entry, and the map changes only when close commits
 * it. A failed or discarded output therefore leaves the earlier content at its path as it was.
 * Calls that open, write or end a file are logged, and opening logs before its checks, so refused
 * attempts show up too.
 */
#include "tests/support/scripted/scripted_text_files.h"

#include "platform/path_parts.h"
#include "platform/runtime_error.h"

namespace quire {

void ScriptedTextFiles::checkOpenable(int number, const std::string& path) const
{
    // The order decides which error wins: a number in use comes before a scripted error, and that
    // before the folder checks.
    if (open_.count(number)) throw RuntimeError(error_number::FileAlreadyOpen);
    if (auto error = openErrors.find(path); error != openErrors.end()) throw RuntimeError(error->second);
    if (folders.count(path)) throw RuntimeError(error_number::PathFileAccessError);
    if (!folders.count(folderOf(path))) throw RuntimeError(error_number::PathNotFound);
}

void ScriptedTextFiles::openInput(int number, const std::string& path)
{
    log.push_back("openInput " + path);
    checkOpenable(number, path);
    if (!files.count(path)) throw RuntimeError(error_number::FileNotFound);
    Open file;
    file.path = path;
    open_[number] = std::move(file);
}

std::int64_t ScriptedTextFiles::length(int number)
{
    return static_cast<std::int64_t>(files.at(open_.at(number).path).size());
}

std::string ScriptedTextFiles::read(int number, std::int64_t)
{
    Open& file = open_.at(number);
    // The requested count is ignored: the first read returns everything, and a second returns an
    // empty string.
    const std::string text = files.at(file.path).substr(file.position);
    file.position += text.size();
    return text;
}

void ScriptedTextFiles::openOutput(int number, const std::string& path)
{
    log.push_back("openOutput " + path);
    checkOpenable(number, path);
    Open file;
    file.path = path;
    file.output = true;
    open_[number] = std::move(file);
}

void ScriptedTextFiles::openNewOutput(int number, const std::string& path)
{
    log.push_back("openNewOutput " + path);
    checkOpenable(number, path);
    if (files.count(path)) throw RuntimeError(error_number::FileAlreadyExists);
    Open file;
    file.path = path;
    file.output = true;
    file.mustBeNew = true;
    open_[number] = std::move(file);
}

void ScriptedTextFiles::reserve(int number, std::int64_t bytes)
{
    Open& file = open_.at(number);
    log.push_back("reserve " + std::to_string(number) + " " + std::to_string(bytes));
    // The limit is inclusive: with 10 bytes of space, reserving 10 passes and 11 fails.
    if (diskSpace && static_cast<std::size_t>(bytes) > *diskSpace) {
        file.failed = true;
        throw RuntimeError(error_number::DiskFull);
    }
}

void ScriptedTextFiles::write(int number, std::string_view text)
{
    append(number, text, false);
}

void ScriptedTextFiles::writeLine(int number, std::string_view text)
{
    append(number, text, true);
}

void ScriptedTextFiles::append(int number, std::string_view text, bool lineEnd)
{
    Open& file = open_.at(number);
    log.push_back((lineEnd ? "writeLine " : "write ") + std::to_string(number));
    file.pending.append(text);
    if (lineEnd) file.pending.append(CrLf);
    // The line end counts: with 5 bytes of space, writeLine of "abcd" needs 6 and fails. Each
    // output is measured on its own, and the failed mark makes close drop its text.
    if (diskSpace && file.pending.size() > *diskSpace) {
        file.failed = true;
        throw RuntimeError(error_number::DiskFull);
    }
}

void ScriptedTextFiles::close(int number)
{
    log.push_back("close " + std::to_string(number));
    const auto it = open_.find(number);
    if (it == open_.end()) return;
    Open file = std::move(it->second);
    // Erased before the commit can throw, so the number is free again even after
    // FileAlreadyExists.
    open_.erase(it);
    if (!file.output || file.failed) return;
    if (file.mustBeNew) {
        // The other program's page goes in just before the check, so it is what remains when the
        // commit is refused.
        if (const auto made = appearing.find(file.path); made != appearing.end()) files[file.path] = made->second;
        if (files.count(file.path)) throw RuntimeError(error_number::FileAlreadyExists);
    }
    files[file.path] = std::move(file.pending);
}

void ScriptedTextFiles::discard(int number)
{
    log.push_back("discard " + std::to_string(number));
    open_.erase(number);
}

bool ScriptedTextFiles::exists(const std::string& path)
{
    return files.count(path) > 0;
}

bool ScriptedTextFiles::sameFile(const std::string& first, const std::string& second)
{
    const auto fileOf = [this](const std::string& path) {
        const auto link = links.find(path);
        return link == links.end() ? path : link->second;
    };
    // Links are followed one step, and a path whose file is missing doesn't even match itself.
    return files.count(fileOf(first)) > 0 && fileOf(first) == fileOf(second);
}

std::string ScriptedTextFiles::linkTarget(const std::string& path)
{
    const auto link = links.find(path);
    return link == links.end() ? std::string() : link->second;
}

}  // namespace quire
