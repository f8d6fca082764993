/*
 * Turns D-Bus method calls into bytes and takes the answers apart again. Writing collects body and
 * header in two buffers and joins them last, because the header states the body's length and
 * signature. Reading takes two steps: the first 16 bytes give the whole length, then the complete
 * message is walked field by field up to the body. Alignment is counted from the start of each
 * buffer, so a buffer must begin where the message has a multiple of 8.
 */
#include "DBusMessage.h"

#include <bit>
#include <cstring>

namespace {

// The header fields used here and their codes.
constexpr std::uint8_t FieldPath = 1;
constexpr std::uint8_t FieldInterface = 2;
constexpr std::uint8_t FieldMember = 3;
constexpr std::uint8_t FieldReplySerial = 5;
constexpr std::uint8_t FieldDestination = 6;
constexpr std::uint8_t FieldSignature = 8;

constexpr std::uint8_t MethodCall = 1;
constexpr std::uint8_t MethodReturn = 2;
constexpr std::uint8_t Error = 3;
constexpr std::uint8_t NoAutoStart = 0x2;

// No answer asked for here comes near this; a longer one is not read.
constexpr std::size_t LongestMessage = 1 << 16;

// Appends values in the machine's own byte order; words and header fields first pad the buffer to
// their alignment.
class TWriter {
public:
    void Pad(std::size_t Alignment) {
        while (bytes_.size() % Alignment != 0) {
            bytes_ += '\0';
        }
    }
    void Byte(std::uint8_t Value) { bytes_ += static_cast<char>(Value); }
    void Word(std::uint32_t Value) {
        Pad(4);
        bytes_.append(reinterpret_cast<const char*>(&Value), sizeof Value);
    }
    // The length leaves out the closing zero byte: "Hello" becomes the word 5, five letters and a
    // zero, 10 bytes after any padding.
    void Text(std::string_view Value) {
        Word(static_cast<std::uint32_t>(Value.size()));
        bytes_ += Value;
        bytes_ += '\0';
    }
    void Signature(std::string_view Value) {
        Byte(static_cast<std::uint8_t>(Value.size()));
        bytes_ += Value;
        bytes_ += '\0';
    }
    // A field is a code with a variant, so it starts at a multiple of 8 and gives its type as a
    // one-letter signature before the value. A value of type 'g' has a length of one byte, the
    // other types used here one of four.
    void Field(std::uint8_t Code, char Type, std::string_view Value) {
        Pad(8);
        Byte(Code);
        Signature(std::string_view(&Type, 1));
        if (Type == 'g') {
            Signature(Value);
        } else {
            Text(Value);
        }
    }
    std::string& Bytes() { return bytes_; }

private:
    std::string bytes_;
};

// Reads what TWriter's layout describes, in either byte order, and yields nothing once the bytes
// run out. It only views the bytes, which must outlive it. Offset counts from the start of the
// view, so that alignment stays right when reading begins in the middle.
class TReader {
public:
    TReader(std::string_view Bytes, bool Swapped, std::size_t Offset = 0)
        : bytes_(Bytes), swapped_(Swapped), at_(Offset) {}

    // Rounds the position up, from 13 to 16 for an alignment of 8. It may land past the end, and
    // then returns false.
    bool Pad(std::size_t Alignment) {
        at_ = (at_ + Alignment - 1) / Alignment * Alignment;
        return at_ <= bytes_.size();
    }
    std::optional<std::uint8_t> Byte() {
        if (at_ >= bytes_.size()) {
            return std::nullopt;
        }
        return static_cast<std::uint8_t>(bytes_[at_++]);
    }
    std::optional<std::uint32_t> Word() {
        // Pad has to be tested first: with the position past the end, the unsigned subtraction
        // would wrap round to a huge number.
        if (!Pad(4) || bytes_.size() - at_ < 4) {
            return std::nullopt;
        }
        std::uint32_t value;
        std::memcpy(&value, bytes_.data() + at_, 4);
        at_ += 4;
        return swapped_ ? __builtin_bswap32(value) : value;
    }
    std::optional<std::string> Text() {
        const std::optional<std::uint32_t> length = Word();
        // The length is whatever the sender wrote, so it is widened before 1 is added for the zero
        // byte: in 32 bits, 0xFFFFFFFF + 1 would be 0 and pass this test.
        if (!length || bytes_.size() - at_ < std::size_t{*length} + 1) {
            return std::nullopt;
        }
        std::string value(bytes_.substr(at_, *length));
        at_ += *length + 1;
        return value;
    }
    std::optional<std::string> Signature() {
        const std::optional<std::uint8_t> length = Byte();
        if (!length || bytes_.size() - at_ < std::size_t{*length} + 1) {
            return std::nullopt;
        }
        std::string value(bytes_.substr(at_, *length));
        at_ += std::size_t{*length} + 1;
        return value;
    }
    std::size_t At() const { return at_; }

private:
    std::string_view bytes_;
    bool swapped_;
    std::size_t at_;
};

// The first byte of a message tells its byte order; a reader swaps words when it differs from this
// one.
constexpr char OwnOrder = std::endian::native == std::endian::little ? 'l' : 'B';

} // namespace

// The body is written first, since its size and its signature, one 's' for each argument, go into
// the header.
std::string Marshalled(const TDBusMethodCall& Call, std::uint32_t Serial) {
    TWriter body;
    std::string signature;
    for (const std::string& argument : Call.Arguments) {
        body.Text(argument);
        signature += 's';
    }
    TWriter message;
    message.Byte(static_cast<std::uint8_t>(OwnOrder));
    message.Byte(MethodCall);
    message.Byte(Call.StartService ? 0 : NoAutoStart);
    message.Byte(1); // the protocol's version
    message.Word(static_cast<std::uint32_t>(body.Bytes().size()));
    message.Word(Serial);
    // The fields' array: its length in bytes, known once they are written.
    message.Word(0);
    const std::size_t fieldsStart = message.Bytes().size(); // already aligned to 8, as the first field
    message.Field(FieldPath, 'o', Call.Path);
    if (!Call.Interface.empty()) {
        message.Field(FieldInterface, 's', Call.Interface);
    }
    message.Field(FieldMember, 's', Call.Member);
    message.Field(FieldDestination, 's', Call.Destination);
    if (!signature.empty()) {
        message.Field(FieldSignature, 'g', signature);
    }
    // Measured before the header is padded below, as the length must not count that padding.
    const auto fieldsLength = static_cast<std::uint32_t>(message.Bytes().size() - fieldsStart);
    // The length's place: four single bytes, then the words for body length and serial, make 12.
    std::memcpy(message.Bytes().data() + 12, &fieldsLength, sizeof fieldsLength);
    // The header ends at a multiple of 8 even without a body. This also keeps the body's words
    // aligned, which were padded as if the body began at 0.
    message.Pad(8);
    return message.Bytes() + body.Bytes();
}

std::optional<std::size_t> DBusMessageLength(std::string_view Start) {
    if (Start.size() < DBusMessageStart || (Start[0] != 'l' && Start[0] != 'B') || Start[3] != 1) {
        return std::nullopt;
    }
    TReader reader(Start, Start[0] != OwnOrder, 4);
    // The three words lie at 4, 8 and 12, inside the 16 bytes checked above, so none of them can
    // be missing.
    const std::uint32_t bodyLength = *reader.Word();
    reader.Word(); // the serial
    const std::uint32_t fieldsLength = *reader.Word();
    if (bodyLength > LongestMessage || fieldsLength > LongestMessage) {
        return std::nullopt;
    }
    // The fields' padding counts as well: with 61 bytes of fields the header takes 77, rounded up
    // to 80, and a body of 20 makes 100.
    const std::size_t header = (DBusMessageStart + fieldsLength + 7) / 8 * 8;
    return header + bodyLength;
}

std::optional<TDBusAnswer> ReadDBusAnswer(std::string_view Message) {
    const std::optional<std::size_t> length = DBusMessageLength(Message);
    // Must match exactly, so a truncated message and one with bytes left over are both refused.
    // The fields' end and the body's start computed below therefore lie within Message.
    if (!length || *length != Message.size()) {
        return std::nullopt;
    }
    TDBusAnswer answer;
    answer.Kind = Message[1] == MethodReturn ? TDBusAnswer::TKind::Return
                  : Message[1] == Error      ? TDBusAnswer::TKind::Error
                                             : TDBusAnswer::TKind::Other;
    const bool swapped = Message[0] != OwnOrder;
    TReader header(Message, swapped, 12);
    const std::size_t fieldsEnd = DBusMessageStart + *header.Word();
    while (header.At() < fieldsEnd) {
        if (!header.Pad(8)) {
            return std::nullopt;
        }
        const std::optional<std::uint8_t> code = header.Byte();
        const std::optional<std::string> type = header.Signature();
        if (!code || !type || type->size() != 1) {
            return std::nullopt;
        }
        // Every field's value is of a basic type: a string, an object path or a signature, or a word.
        switch ((*type)[0]) {
        case 's':
        case 'o':
            // Read only to get past it to the next field; the text is not kept.
            if (!header.Text()) {
                return std::nullopt;
            }
            break;
        case 'g': {
            const std::optional<std::string> signature = header.Signature();
            if (!signature) {
                return std::nullopt;
            }
            if (*code == FieldSignature) {
                answer.Signature = *signature;
            }
            break;
        }
        case 'u': {
            const std::optional<std::uint32_t> word = header.Word();
            if (!word) {
                return std::nullopt;
            }
            if (*code == FieldReplySerial) {
                answer.ReplySerial = *word;
            }
            break;
        }
        default:
            return std::nullopt;
        }
    }
    // The last field ran beyond the length stated for the fields, into the padding or the body.
    if (header.At() != fieldsEnd) {
        return std::nullopt;
    }
    const std::size_t bodyStart = (fieldsEnd + 7) / 8 * 8;
    // A reader of its own, starting at 0, which is as good as the real offset because the body
    // begins at a multiple of 8.
    TReader body(Message.substr(bodyStart), swapped);
    // Further values after the first string are ignored. A body that does not hold what its
    // signature promises leaves Text or Truth empty, but the answer is still returned.
    if (answer.Signature.starts_with("s")) {
        answer.Text = body.Text();
    } else if (answer.Signature == "v") {
        const std::optional<std::string> type = body.Signature();
        if (type == "b") {
            // A boolean travels as a whole word, of which only 0 and 1 are valid; another value
            // leaves Truth empty.
            if (const std::optional<std::uint32_t> truth = body.Word(); truth && *truth <= 1) {
                answer.Truth = *truth == 1;
            }
        }
    }
    return answer;
}
