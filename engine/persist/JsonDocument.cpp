#include "engine/persist/JsonDocument.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

namespace {

using Json = nlohmann::json;

// Builds the document like the library's own parser does, and keeps the path to the value being
// read so that an error can say where it is.
class DocumentBuilder : public Json::json_sax_t {
public:
    explicit DocumentBuilder(std::string_view text) : text_(text) {}

    bool null() override { return Add(Json(nullptr)); }
    bool boolean(bool value) override { return Add(Json(value)); }
    bool number_integer(number_integer_t value) override { return Add(Json(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Add(Json(value)); }
    bool number_float(number_float_t value, const string_t& /*text*/) override { return Add(Json(value)); }
    bool string(string_t& value) override { return Add(Json(std::move(value))); }
    bool binary(binary_t& value) override { return Add(Json::binary(std::move(value))); }

    bool start_object(std::size_t /*elements*/) override { return Open(Json::object()); }
    bool key(string_t& value) override {
        frames_.back().key = value;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t /*elements*/) override { return Open(Json::array()); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t position, const std::string& lastToken,
                     const Json::exception& failure) override {
        // A number too large is reported just past it; its start is where to look.
        constexpr int kNumberOverflow = 406;
        const std::size_t at =
            failure.id == kNumberOverflow ? position - std::min(position, lastToken.size()) : position;
        Fail(at, Readable(failure.what()));
        return false;
    }

    Json TakeDocument() { return std::move(root_); }
    const std::string& Error() const { return error_; }

private:
    struct Frame {
        Json* container = nullptr;
        std::string key; // the last key read, in an object
    };

    // "[json.exception.parse_error.101] parse error at line 2, column 5: syntax error ..." reads better
    // without the library's tag and position, which the message gives its own way.
    static std::string Readable(std::string_view message) {
        if (message.starts_with("[json.exception.")) {
            const auto end = message.find("] ");
            if (end != std::string_view::npos) {
                message.remove_prefix(end + 2);
            }
        }
        if (message.starts_with("parse error at line ")) {
            const auto end = message.find(": ");
            if (end != std::string_view::npos) {
                message.remove_prefix(end + 2);
            }
        }
        return std::string(message);
    }

    // Where the value being read sits, as "maps[0].actions[2].name".
    std::string Path() const {
        std::string path;
        for (std::size_t i = 0; i < frames_.size(); ++i) {
            const Json& container = *frames_[i].container;
            if (container.is_array()) {
                // An outer list holds the element being read already; the innermost one not yet.
                const std::size_t size = container.size();
                const std::size_t index =
                    i + 1 < frames_.size() ? size - std::min<std::size_t>(size, 1) : size;
                path += "[" + std::to_string(index) + "]";
            } else {
                path += (path.empty() ? "" : ".") + frames_[i].key;
            }
        }
        return path.empty() ? std::string("the top level") : path;
    }

    void Fail(std::size_t position, const std::string& what) {
        const std::string_view before = text_.substr(0, std::min(position, text_.size()));
        const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
        const std::size_t lineStart = before.rfind('\n');
        const std::size_t column =
            1 + (lineStart == std::string_view::npos ? before.size() : before.size() - lineStart - 1);
        error_ =
            Path() + " (line " + std::to_string(line) + ", column " + std::to_string(column) + "): " + what;
    }

    Json* Place(Json value) {
        if (frames_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Frame& frame = frames_.back();
        if (frame.container->is_array()) {
            frame.container->push_back(std::move(value));
            return &frame.container->back();
        }
        Json& slot = (*frame.container)[frame.key];
        slot = std::move(value);
        return &slot;
    }

    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }

    bool Open(Json container) {
        if (frames_.size() >= kMaxJsonDepth) {
            error_ = Path() + ": nested more than " + std::to_string(kMaxJsonDepth) + " deep";
            return false;
        }
        frames_.push_back({Place(std::move(container)), {}});
        return true;
    }

    bool Close() {
        frames_.pop_back();
        return true;
    }

    std::string_view text_;
    Json root_;
    std::vector<Frame> frames_;
    std::string error_;
};

} // namespace

JsonParseResult ParseJsonDocument(std::string_view text, bool allowComments) {
    DocumentBuilder builder(text);
    bool parsed = false;
    try {
        parsed = Json::sax_parse(text, &builder, Json::input_format_t::json, true, allowComments);
    } catch (const std::exception& failure) {
        // Only running out of memory gets here.
        return {std::nullopt, std::string("cannot be read: ") + failure.what()};
    }
    if (!parsed) {
        return {std::nullopt, builder.Error().empty() ? std::string("not valid JSON") : builder.Error()};
    }
    return {builder.TakeDocument(), {}};
}

} // namespace engine
