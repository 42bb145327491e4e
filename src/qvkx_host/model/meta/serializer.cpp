#include <qvkx_host/model/meta/serializer.hpp>

#include <qvkx_host/model/meta/registry.hpp>
#include <qvkx_host/support/text.hpp>

#include <boost/lexical_cast.hpp>

namespace rz::zero::meta {
namespace {

using fl::i18n::toUtf16;
using fl::i18n::toUtf8;

template <class T>
class StandardSerializer final : public DefaultPropertySerializer<T> {
public:
    using Write = std::u16string (*)(const T&);
    using Read = T (*)(const std::u16string&);

    static void add(PropertySerializerRegistry& registry, Write write, Read read) {
        auto serializer = std::make_unique<StandardSerializer>(write, read);
        registry.registerPropertySerializer(metaTypeOf<T>(), std::move(serializer));
    }

    StandardSerializer(Write write, Read read)
        : DefaultPropertySerializer<T>(metaTypeOf<T>()), m_write(write), m_read(read) {}

private:
    std::u16string doSerializeValue(const T& value) const override { return m_write(value); }
    T doParseValue(const std::u16string& text) const override { return m_read(text); }

    Write m_write;
    Read m_read;
};

bool parseTruth(const std::u16string& text) {
    if (text != u"true" && text != u"false")
        throw boost::bad_lexical_cast(typeid(std::u16string), typeid(bool));
    return text == u"true";
}

std::u16string writeTruth(const bool& truth) {
    return truth ? u"true" : u"false";
}

std::int32_t parseInteger(const std::u16string& text) {
    return boost::lexical_cast<std::int32_t>(toUtf8(text));
}

std::u16string writeInteger(const std::int32_t& number) {
    return toUtf16(std::to_string(number));
}

} // namespace

PropertySerializerRegistry* PropertySerializerRegistry::getInstance() {
    // The mutex comes before the guard of the static, as it does for a caller that is building a metamodel.
    const std::scoped_lock lock(MetaRegistry::getInstance()->getMutex());
    static auto* registry = new PropertySerializerRegistry;
    return registry;
}

PropertySerializerRegistry::PropertySerializerRegistry() {
    const auto asItIs = [](const std::u16string& text) { return text; };
    const auto widen = [](const std::string& text) { return toUtf16(text); };
    const auto narrow = [](const std::u16string& text) { return toUtf8(text); };
    StandardSerializer<std::u16string>::add(*this, asItIs, asItIs);
    StandardSerializer<std::string>::add(*this, widen, narrow);
    StandardSerializer<bool>::add(*this, writeTruth, parseTruth);
    StandardSerializer<std::int32_t>::add(*this, writeInteger, parseInteger);
}

void PropertySerializerRegistry::registerPropertySerializer(const Type& type,
                                                            std::unique_ptr<PropertySerializer> serializer,
                                                            std::string key) {
    if (!serializer || serializer->getType() != type)
        reportException(rz0::messages::InvalidValue());
    const std::scoped_lock lock(m_mutex);
    if (!m_serializers.try_emplace({type.get(), std::move(key)}, std::move(serializer)).second)
        reportException(rz0::messages::UniquenessConstraint());
}

const PropertySerializer* PropertySerializerRegistry::getPropertySerializer(const Type& type,
                                                                            std::string key) const {
    const std::scoped_lock lock(m_mutex);
    const auto found = m_serializers.find({type.get(), std::move(key)});
    return type && found != m_serializers.end() ? found->second.get() : nullptr;
}

} // namespace rz::zero::meta
