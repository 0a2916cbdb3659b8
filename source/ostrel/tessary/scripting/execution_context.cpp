/*
 * Out-of-line constructor and destructor of the run state, which store only self.
 */
#include "ostrel/tessary/scripting/execution_context.hpp"

namespace ostrel::tessary {

ExecutionContext::ExecutionContext(const ptr<object>& self) : self(self)
{
}

ExecutionContext::~ExecutionContext() = default;

}
