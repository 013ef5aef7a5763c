// Browser tests of the items page, against the devserver.
import { test } from 'node:test';

void test;
