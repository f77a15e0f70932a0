#pragma once

#include "base/UserMessage.h"

class Prompts;
class Sounds;

// Gives the user what an operation has to tell: its beep or sound, then its box
// or passing notice; a list in its order.
void tellUser(const UserMessage &message, Prompts &prompts, Sounds &sounds);
void tellUser(const UserMessages &messages, Prompts &prompts, Sounds &sounds);
// The usual confirmation, put through the prompts.
Confirm confirmThrough(Prompts &prompts);
// An input box with an empty initial text, put through the prompts.
AskText askThrough(Prompts &prompts, Sounds &sounds);
