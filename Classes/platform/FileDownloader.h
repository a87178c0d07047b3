#pragma once
// Downloads a list of URLs into the writable folder, one file per URL named after the URL's last
// segment, and calls the registered completion callback once every file of the list has been
// written.
//
// Each list is a batch. A reply of an earlier batch that arrives late is still written, but only
// replies of the current batch count towards its completion; a reply whose file could not be
// written does not count as arrived. Files are written under a temporary name and renamed, so a
// failed write never leaves a half file in place of the old one.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/Counted.h"
#include "engine/Data.h"
#include "engine/Scope.h"

namespace engine {
class HttpReply;
}

class FileDownloader : public engine::Counted {
public:
    // Called on the target with the downloader as its argument.
    using Selector = std::function<void(engine::Counted* downloader)>;

    static FileDownloader* sharedFileDownloader();
    // The downloader when one exists; never makes one.
    static FileDownloader* existing();
    // Shuts the engine's shared HTTP client down and releases the singleton; always true.
    // (It hides the reference count's release(): hold the downloader through Ref<Counted>.)
    static bool release();

    // A list of engine strings (retained); starts a new batch at count 0.
    void setUrlList(engine::List* urls);
    void addUrl(engine::Str* url);
    // A null target only clears the callback.
    void setDownloadFinishedCallback(engine::Counted* target, Selector selector);
    // One GET per URL of the list, in list order.
    void startDownload();

    // The text after the last "/" or "=" (the first character is not examined); the whole URL
    // when it has neither; empty when it ends with one.
    static std::string fileNameFromUrl(const std::string& url);
    static std::string filePathFromUrl(const std::string& url);
    // Writes m_WriteDir + name; false when the file could not be written whole.
    static bool writeFile(const std::string& name, const std::string& data);
    // The whole file m_WriteDir + name, its length in `size`; null (size unchanged) when it
    // cannot be read.
    static std::unique_ptr<uint8_t[]> readFile(const std::string& name, unsigned long& size);

    void fileDownloadCallback(engine::Counted* node, engine::HttpReply* response, uint64_t batch);

    int finishedCount() const { return finished_; }

    static std::string m_WriteDir;
    static std::mutex m_Mutex;

    ~FileDownloader() override;

private:
    FileDownloader() = default;
    static engine::ScopedInstance<FileDownloader>& slot();
    size_t urlCount() const { return urls_ ? urls_->count() : 0; }

    engine::List* urls_ = nullptr;
    int finished_ = 0;
    uint64_t batch_ = 0;
    engine::Counted* target_ = nullptr;
    Selector selector_;
};
