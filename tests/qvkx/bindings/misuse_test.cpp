// Walks the class system and gives every member what it cannot use. A call may return or throw, but must not
// crash, leak or leave a script object behind. The sanitizers are the judge of the first two.

#include <qvkx/data_adapter.hpp>

#include <testing/errors.hpp>
#include <testing/fake_script_adapter.hpp>
#include <testing/memory_adapter.hpp>
#include <testing/registries.hpp>
#include <testing/scripts.hpp>
#include <testing/temporary_folder.hpp>

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace {

using namespace kx::data::adapter;
using namespace kxid::broker;
using namespace qvkx::host;
using namespace qvkx::test;
using brel::COSClass;
using brel::factory::basic::BindingRegistry;
using component_PELKOR::catalog_class::key_InvalidHandle;

std::vector<const COSClass*> libraryClasses() {
    std::vector<const COSClass*> classes;
    for (const char* name : {"kx.data.adapter", "kxid", "kxid.broker"})
        for (const std::string& className : brel::COSPackage::getPackage(name)->classNames())
            classes.push_back(brel::COSPackage::getPackage(name)->getClass(className));
    return classes;
}

std::string nameOf(const Method& method) {
    return method.owner->definition().shortName() + '.' + method.name;
}

void returnsOrThrows(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        EXPECT_STRNE(error.what(), "");
    }
}

class Misuse : public ScriptTest {
protected:
    void TearDown() override {
        unwrapModel(model.get())->destroy(); // its opaque elements hold script objects
        EXPECT_EQ(BindingRegistry::size(), m_bindings);
        forgetAllAdapters();
    }

    /// A value that passes for the type. An object is as its constructor leaves it.
    virtual ArrayPtr fresh(const std::string& type) const {
        if (type == ScriptType::text || type == ScriptType::characters)
            return getProperty(call("rz.zero.Model"), "UUID");
        if (type == ScriptType::textList)
            return createTextList({{u".txt"}});
        if (!COSClass::getClass(type))
            return number(1);
        if (type == "rz.zero.Model")
            return vqCreateSharedDataCopy(model.get());
        for (const COSClass* candidate : libraryClasses()) {
            if (!candidate->isA(type) || candidate->definition().abstract)
                continue;
            if (candidate->isEnumeration())
                return call(candidate->name(), {number(1)});
            return candidate->isA("rz.zero.ModelElement") ? call(candidate->name(), {model}) : call(type);
        }
        return nothing();
    }

    /// One for each of the first inputs. Those past the signature are numbers.
    virtual std::vector<ArrayPtr> freshInputs(const Method& method, std::size_t count) const {
        const auto& types = method.signature->inputs;
        std::vector<ArrayPtr> inputs;
        for (std::size_t index = 0; index < count; ++index)
            inputs.push_back(fresh(index < types.size() ? types[index].name() : ScriptType::any));
        return inputs;
    }

    /// A destroyed model or element of the type; null if the type has no such thing.
    ArrayPtr dead(const std::string& type) const {
        ArrayPtr object = type == "rz.zero.Model" ? call(type) : fresh(type);
        if (const auto otherModel = unwrapModel(object.get()))
            otherModel->destroy();
        else if (const auto element = modelElementFromVqArray(object.get()))
            element->destroy();
        else
            return nullptr;
        return object;
    }

    std::vector<ArrayPtr> oddValues(const std::string& type) const {
        std::vector<ArrayPtr> values;
        Outputs candidates(dead(type), nothing(), number(-1), vqCreateString(""), vqCreateStringScalar({}),
                           vqCreateCellMatrix(1, 2), structure({}), vqCreateStructArray({0, 0}, {"name"}),
                           call("kx.data.adapter.ChangeType.Delete"), call("kxid.Opaque.StaticMetaClass"),
                           call("rz.zero.Model"));
        for (std::size_t index = 0; index < candidates.size(); ++index)
            if (candidates[index])
                values.push_back(candidates.take(index));
        if (const COSClass* declared = COSClass::getClass(type))
            values.push_back(omCreateBRELEmpty(*declared));
        return values;
    }

    /// Calls with fresh inputs, of which some may be replaced: by position, what takes their place.
    void callWith(const Method& method, std::size_t count,
                  const std::map<std::size_t, const vqArray*>& replacements = {}) const {
        const std::vector<ArrayPtr> owned = freshInputs(method, count);
        std::vector<const vqArray*> inputs;
        for (std::size_t index = 0; index < count; ++index)
            inputs.push_back(replacements.contains(index) ? replacements.at(index) : owned[index].get());
        method.invoke(inputs);
    }

    void walk(const Method& method) const {
        const auto& types = method.signature->inputs;
        const std::size_t fewest = types.size() - method.signature->optionalInputs;
        for (std::size_t count = 0; count <= types.size() + 1; ++count) {
            if (count < fewest || count > types.size())
                EXPECT_RAISES(callWith(method, count), PELKOR::classes::WrongInputCount);
            else
                returnsOrThrows([&] { callWith(method, count); });
        }

        const bool needsObject = method.kind == Method::Kind::Instance && !method.owner->isEnumeration();
        const ArrayPtr deadObject = needsObject ? dead(types[0].name()) : nullptr;
        for (std::size_t position = 0; position < types.size(); ++position) {
            for (const ArrayPtr& value : oddValues(types[position].name())) {
                const auto attempt = [&](std::map<std::size_t, const vqArray*> replacements) {
                    replacements.emplace(position, value.get());
                    callWith(method, std::max(fewest, position + 1), replacements);
                };
                if (needsObject && position == 0) {
                    EXPECT_RAISES(attempt({}), key_InvalidHandle) << formOf(value);
                } else {
                    returnsOrThrows([&] { attempt({}); });
                }
                // However wrong the input is, a dead object is what the call reports.
                if (deadObject && position > 0) {
                    EXPECT_RAISES(attempt({{0, deadObject.get()}}), key_InvalidHandle) << formOf(value);
                }
            }
        }
    }

    void walk(const Property& property) const {
        const std::string& owner = property.owner->name();
        const std::string& type = property.type.name();
        EXPECT_NE(property.get(fresh(owner).get()), nullptr);
        returnsOrThrows([&] { property.set(fresh(owner).get(), fresh(type).get()); });
        for (const ArrayPtr& value : oddValues(type))
            returnsOrThrows([&] { property.set(fresh(owner).get(), value.get()); });
        std::vector<ArrayPtr> values = oddValues(type);
        values.push_back(fresh(type));
        for (const ArrayPtr& object : oddValues(owner)) {
            EXPECT_RAISES(property.get(object.get()), key_InvalidHandle) << formOf(object);
            // Whether the property can be set, and to what, is asked of a usable object only.
            for (const ArrayPtr& value : values)
                EXPECT_RAISES(property.set(object.get(), value.get()), key_InvalidHandle)
                    << formOf(object) << " = " << formOf(value);
        }
    }

    void walkAll() const {
        for (const COSClass* scriptClass : libraryClasses()) {
            const auto walkEach = [&](const auto& members) {
                for (const auto& member : members) {
                    SCOPED_TRACE(scriptClass->name() + '.' + member.name);
                    walk(member);
                }
            };
            walkEach(scriptClass->definition().methods);
            walkEach(scriptClass->definition().properties);
        }
    }

private:
    const std::size_t m_bindings = BindingRegistry::size();
};

/// Many operations refuse an object as it was constructed before they look at anything else. Here adapters
/// are registered, a source is open and every object is ready for work, so that only the odd input can stop a
/// call.
class MisuseAtWork : public Misuse {
protected:
    ArrayPtr fresh(const std::string& type) const override {
        ArrayPtr value = Misuse::fresh(type);
        if (type == "kxid.DiscoveredEntityInfo")
            setProperty(value, "Object", make("kxid.Opaque"));
        prepare(modelElementFromVqArray(value.get()));
        return value;
    }

    std::vector<ArrayPtr> freshInputs(const Method& method, std::size_t count) const override {
        AdapterManager::clearAllRegistrations({});
        AdapterManager::registerPelkorAdapter(m_script.className(), u".test");
        AdapterManagerV2::registerCPPAdapter(std::make_shared<TestV2Adapter>());
        AdapterManagerV2::openSource(m_source, m_section);

        std::vector<ArrayPtr> inputs = Misuse::freshInputs(method, count);
        const auto& types = method.signature->inputs;
        for (std::size_t index = 0, texts = 0; index < std::min(count, types.size()); ++index) {
            if (types[index].name() == ScriptType::text)
                inputs[index] = createText(texts++ == 0 ? m_source : m_section);
            else if (types[index].name() == ScriptType::any && method.signature->checksOwnInputs)
                inputs[index] = index == 1 ? structure({}) : fresh(ScriptType::characters);
            else if (types[index].name() == ScriptType::any && !method.owner->isEnumeration())
                inputs[index] = m_script.newObject();
        }
        return inputs;
    }

    static std::vector<std::reference_wrapper<const Method>> allMethods() {
        std::vector<std::reference_wrapper<const Method>> methods;
        for (const COSClass* scriptClass : libraryClasses())
            std::ranges::copy(scriptClass->definition().methods, std::back_inserter(methods));
        return methods;
    }

private:
    template <class X>
    X prepared() const {
        const X element = X::create(unwrapModel(model.get()));
        prepare(element);
        return element;
    }

    void prepare(const rz::zero::ModelElement& element) const {
        if (const auto compiled = CPPAdapter::cast(element)) {
            compiled->setAdapterPtr(std::make_shared<MemoryAdapter>());
        } else if (const auto scripted = BRELAdapter::cast(element)) {
            scripted->setBRELClassName(m_script.className());
        } else if (const auto kind = DynamicEnumValue::cast(element)) {
            kind->init(prepared<DynamicEnumLiterals>());
            kind->setValue(u".test");
        } else if (const auto resource = Resource::cast(element)) {
            resource->setInGenericFormat(m_source);
        } else if (const auto registry = AdapterRegistry::cast(element)) {
            registry->init();
            registry->addRegistration(prepared<ResourceKind>(), prepared<BRELAdapter>(), true);
        } else if (const auto container = DataContainer::cast(element)) {
            container->setDataCache(inCreateWorkspace(1));
            container->setConditionalCache(inCreateWorkspace(1));
        } else if (const auto pair = TestSourceWorkspacePair::cast(element)) {
            pair->setCacheObject(prepared<DataContainer>());
        } else if (const auto cache = TestCacheManager::cast(element)) {
            cache->openConnection(m_source, m_section);
        }
    }

    const FakeScriptAdapter m_script;
    const TemporaryFolder m_folder;
    const std::u16string m_source = m_folder.write(u"pump.test");
    const std::u16string m_section = u"TestV2Section";
};

TEST_F(Misuse, OfAnyMemberReturnsOrThrows) {
    walkAll();
}

TEST_F(MisuseAtWork, OfAnyMemberReturnsOrThrows) {
    walkAll();
}

TEST_F(MisuseAtWork, StartsFromInputsThatTheMethodsTake) {
    std::vector<std::string> refusing;
    for (const Method& method : allMethods())
        if (!errorText([&] { callWith(method, method.signature->inputs.size()); }).empty())
            refusing.push_back(nameOf(method));
    EXPECT_THAT(refusing,
                testing::ElementsAre("AdapterRegistryEntry.createIntoAdapter", // of an abstract class
                                     "TestCacheManager.openConnection"));      // a second time
}

TEST_F(MisuseAtWork, OfAnEmptyOrDeadInputIsAnInvalidValueUnlessItIsNotNeeded) {
    const std::string invalidValue =
        errorText([] { rz::zero::reportException(rz0::messages::InvalidValue()); });
    std::set<std::string> tolerant;
    for (const Method& method : allMethods()) {
        const auto& types = method.signature->inputs;
        // The object of a method, and the model of a constructor, have errors of their own.
        const std::size_t first = method.kind == Method::Kind::Static ? 0 : 1;
        for (std::size_t position = first; position < types.size(); ++position) {
            const ArrayPtr destroyed = dead(types[position].name());
            if (!destroyed)
                continue;
            for (const ArrayPtr& value : {nothing(), vqCreateSharedDataCopy(destroyed.get())}) {
                const auto error = errorText([&] {
                    callWith(method, types.size(), {{position, value.get()}});
                });
                if (error.empty())
                    tolerant.insert(nameOf(method) + ':' + std::to_string(position));
                else
                    EXPECT_EQ(error, invalidValue) << nameOf(method) << ", input " << position;
            }
        }
    }
    const std::set<std::string> expected{
        // An empty array is an empty list, or clears a reference.
        "Adapter.anySupported:1", "CPPAdapter.anySupported:1", "AdapterRegistry.setRegistration:2",
        "DynamicEnumValue.init:1",
        // Passed on to the adapter, or never looked at.
        "AdapterManagerV2.getConditionalData:3", "AdapterManagerV2.writeData:3", "BRELAdapter.anySupported:1",
        "BRELAdapter.isReady:1", "Resource.getResolvedResources:1",
        // Questions that have an answer for nothing.
        "AdapterRegistry.getAdapters:1", "EntityObjectUtils.convertToOpaqueObject:0",
        "EntityObjectUtils.getName:0", "EntityObjectUtils.getOpaqueObject:0",
        "EntityObjectUtils.getOpaqueObject:1", "EntityObjectUtils.isFunction:0",
        "EntityObjectUtils.isObjectOpaque:0", "EntityObjectUtils.isOpaque:0", "EntityObjectUtils.isOpaque:1"};
    EXPECT_EQ(tolerant, expected);
}

} // namespace
