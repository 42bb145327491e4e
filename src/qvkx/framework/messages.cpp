// Compiling the declarations here puts every text in the catalog when the library is loaded.
#include <qvkx/framework/messages.hpp>
