#pragma once

// The text view's own state beside QPlainTextEdit's and its public members: none yet, so d stays
// null. State added later lives here, allocated by the constructor, and the class keeps its size.
class ViewTextScrollablePrivate
{
};
