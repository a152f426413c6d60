#pragma once

// An empty helper of the editor's data conversion.
class XMLVariableConverter {};
