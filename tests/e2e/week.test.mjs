// Browser tests of the week page, against the devserver.
import { test } from 'node:test';

void test;
