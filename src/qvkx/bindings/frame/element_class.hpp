#pragma once

#include <qvkx_host/model/fwd.hpp>
#include <qvkx_host/script/class.hpp>

namespace qvkx::bindings {

/// The script class of an element class, while it is put together. It starts with all that the meta class
/// tells: names, superclass and flags; the constructor, unless it is abstract; its own public properties that
/// have a script form; a "createInto" method for each containment among those; and "StaticMetaClass".
class ElementClassDefinition : public host::ClassDefinition {
public:
    using Names = std::initializer_list<std::string_view>;

    explicit ElementClassDefinition(const rz::zero::meta::Class& metaClass);

    /// It is hidden if the class is.
    void addOperation(host::Method method);

    /// @name Deviations
    /// Each raises "NoSuchMethod" for a name that it does not find.
    /// @{
    void hide(Names methodNames);
    void makeLastInputOptional(std::string_view methodName);

    /// Declares inherited instance methods again, for objects of this class only: those named, or all.
    void redeclare(Names methodNames);
    void redeclareAll();
    /// @}

private:
    host::Method& own(std::string_view methodName);
    void redeclare(host::Method inherited);
};

} // namespace qvkx::bindings
