left Mayor = MC
right Biscuit = Dog

[DogLv1]
Biscuit: A town! I love towns! A mayor! I love mayors! What's a mayor? | 마을이다! 마을 좋아! 촌장이다! 촌장 좋아! 촌장이 뭐야?
Mayor: Someone who looks after the place. That's a nice ball. | 마을을 돌보는 일을 해요. 공이 멋지네요.
Biscuit: It's the best ball! It's brand new! I've had it three years! | 최고의 공이야! 완전 새 거야! 삼 년 됐어!
Mayor: Three years, and not a mark on it? | 삼 년인데 흠집 하나 없어요?
Biscuit: It's never been thrown! Is that a toy shop? This is the best day ever! | 아무도 안 던져 줬거든! 저거 장난감 가게야? 최고의 날이야!

[DogLv4]
Biscuit: I tried throwing it myself! But then I already knew where it was! | 혼자 던져 보려고 했어! 근데 어디 갈지 다 알잖아!
Mayor: Shall I have a go? | 제가 던져 줄까요?
Biscuit: YES! Yes yes yes! Here! Take it! | 응! 응응응! 여기! 받아!
Mayor: You'll have to let go. | 공을 놔야 던지죠.
Biscuit: I have! | 놨는데!
? Your teeth haven't. | 이빨은 안 놨어요.
? I'm lifting you off the ground. | 지금 공에 매달려 계세요.
Biscuit: Oh! So I am holding it! Could you throw it while I keep it? | 어! 진짜 물고 있네! 내가 문 채로 던져 줄 순 없어?
Biscuit: No? That's all right! That was nearly the best ever! | 안 돼? 괜찮아! 이것도 거의 최고였어!

[DogLv7]
Biscuit: Mayor? I've thought of something that isn't the best. | 촌장. 최고가 아닌 게 하나 생각났어.
Mayor: Your tail has stopped. What is it? | 꼬리가 멈췄네요. 뭔데요?
Biscuit: When you fetch, you have to run away from the person. With your back turned. | 공을 주우러 가려면 등을 돌리고 멀리 뛰어야 하잖아.
Biscuit: I fetched a stick once. For a boy at a bus stop. It was a really long throw. | 정류장에서 어떤 애가 막대기를 던져 줬어. 아주 멀리.
Biscuit: I found it, too. But the bus had been and gone. | 나 그거 찾았다? 근데 돌아오니까 버스가 떠났더라.
? I'm not going anywhere. | 저는 아무 데도 안 가요.
? Mayors aren't allowed on buses. | 촌장은 버스 탑승 금지예요.
Biscuit: Really? Can I check? I'll turn round, and then turn back. | 진짜? 확인해 봐도 돼? 뒤돌았다가 다시 볼게.
Biscuit: You're still there! Again! STILL there! You're so good at this! | 그대로 있네! 한 번 더! 또 있네! 촌장 이거 진짜 잘한다!

[DogLv10]
Biscuit: I've put it down. Look. That's the ball, and this is my mouth, over here. | 내려놨어. 봐. 공은 저기 있고 내 입은 여기 있어.
Mayor: How far would you like it? | 얼마나 멀리 던질까요?
Biscuit: Far. Over the hill. Where I can't see you. | 멀리. 언덕 너머로. 촌장이 안 보이는 데까지.
Mayor: Ready, then. Fetch! | 그럼 갑니다. 물어 와!
Mayor: ...That's twenty minutes. And now it's raining. Well, a promise is a promise. | ...이십 분째네. 비까지 오고. 그래도 약속은 약속이지.
Biscuit: Mayor! It went in a ditch! It's all muddy! It's got a DENT! | 촌장! 도랑에 빠졌었어! 진흙투성이야! 흠집도 났어!
Biscuit: And you're here. You're in the very same footprints. | 그리고 촌장이 있네. 아까 그 발자국 위에 그대로.
Mayor: Welcome back, Biscuit. Good dog. | 어서 와요, 바둑이. 참 잘했어요.
Biscuit: I thought the best bit would be the ball. It's the coming back! Again! | 공이 최고일 줄 알았는데 돌아오는 게 최고야! 또 던져!
